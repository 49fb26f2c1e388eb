/*
 * Shows one leave from a copy of its view data, laid out once in the constructor. Each detail row
 * goes through _addRow, which both records and displays it, while _attachmentArea picks between
 * the picture tile and the no-attachment box and switches to the box if loading fails. The height
 * is fixed last, because it depends on everything added before. The sheet doesn't close itself:
 * the cancel button emits closeRequested, and showLeaveDetailSheet connects that to the navigator
 * and waits for the end.
 */
#include "view/leaves/leave_detail_sheet.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/my_text.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The dark strip over the lower edge of the preview with the zoom hint.
class ZoomStrip final : public QWidget
{
public:
    ZoomStrip(const QString &hint, QWidget *parent)
        : QWidget(parent)
    {
        // The attachment area finds the strip again by this name when the picture's state changes,
        // so the two strings must stay equal.
        setObjectName(u"leaveAttachmentZoomHint"_s);
        // Lets presses on the strip reach the tile below it, which opens the full-screen picture.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(px(12), px(18), px(12), px(8));
        row->setSpacing(px(6));
        auto *icon = new QLabel(this);
        icon->setPixmap(assetIcon(u"zoom_in"_s, Qt::white, px(18), devicePixelRatioF()));
        row->addWidget(icon);
        auto *text = new QLabel(hint, this);
        text->setFont(appFontFor(hint, platform::pxFont(13), QFont::DemiBold));
        kit::setTextColour(text, AppColors::surface());
        row->addWidget(text);
        row->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient fade(0, 0, 0, height());
        // Fades from clear at the top to black at alpha 115 of 255, about 45 %, so the hint stands
        // out without a hard edge over the picture.
        fade.setColorAt(0, QColor(0, 0, 0, 0));
        fade.setColorAt(1, QColor(0, 0, 0, 115));
        painter.fillRect(rect(), fade);
    }
};

// The font is chosen by looking at the text, so a label whose text changes later would keep the
// font picked for the first one.
QLabel *detailLabel(const QString &text, int size, QFont::Weight weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(appFontFor(text, platform::pxFont(size), weight));
    kit::setTextColour(label, color);
    return label;
}

} // namespace

// The address is worked out from _data, so _data must stay declared before _url. A missing, blank
// or unresolvable address leaves _url empty, and that alone selects the no-attachment box.
LeaveDetailSheet::LeaveDetailSheet(LeaveDetailViewData viewData, QWidget *parent)
    : QWidget(parent)
    , _data(std::move(viewData))
    , _url(_data.attachmentUrl.value_or(QString()).trimmed().isEmpty()
              ? QString()
              : resolvedUploadUrl(_data.attachmentUrl).value_or(QString()))
{
    setObjectName(u"leaveDetailSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_TranslucentBackground);
    const platform::Navigator *navigator = platform::Navigator::current();
    // Without a navigator or its view, 1280 by 720 stands in, so that the width and height sums
    // below still have a usable size.
    const QSize window = navigator && navigator->view() ? navigator->view()->size() : QSize(1280, 720);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(px(16), 0, px(16), px(12));
    auto *card = new QWidget;
    card->setObjectName(u"leaveDetailCard"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::sectionDivider(), px(18)});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(18), px(10), px(18), px(12));
    column->setSpacing(px(10));

    auto *handle = new QWidget(card);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::border(), QColor(), px(3), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    //: A title of the leave detail sheet.
    const QString title = tr("تفاصيل الإجازة");
    auto *titleLabel = detailLabel(title, 18, QFont::Black, AppColors::appBarTitle(), card);
    titleLabel->setObjectName(u"leaveDetailTitle"_s);
    column->addWidget(titleLabel);
    auto *name = detailLabel(_data.employeeName, 16, QFont::Bold, AppColors::primary(), card);
    name->setObjectName(u"leaveDetailName"_s);
    column->addWidget(name);
    if (const QString job = _data.jobTitle.value_or(QString()).trimmed(); !job.isEmpty()) {
        auto *jobLabel = detailLabel(job, 13, QFont::Normal, AppColors::bodyText(), card);
        jobLabel->setObjectName(u"leaveDetailJobTitle"_s);
        column->addWidget(jobLabel);
    }
    //: A text of the leave detail sheet.
    _addRow(card, tr("نوع الإجازة"), _data.kindLabel);
    //: A text of the leave detail sheet.
    _addRow(card, tr("الفترة"), _data.dateLine);
    // Only an absent status drops the row; an empty one would still be shown, unlike the job title
    // and the note, which are trimmed and left out when blank.
    if (_data.statusLabel)
        //: A text of the leave detail sheet.
        _addRow(card, tr("الحالة"), *_data.statusLabel);
    if (const std::optional<QString> paid = paidLabel(_data.isPaid))
        //: A text of the leave detail sheet.
        _addRow(card, tr("النوع"), *paid);
    if (const QString note = _data.note.value_or(QString()).trimmed(); !note.isEmpty())
        _addRow(card, tr("ملاحظة على الإجازة"), note);
    //: A heading of the leave detail sheet.
    const QString heading = tr("المرفق");
    column->addWidget(detailLabel(heading, 15, QFont::Bold, AppColors::appBarTitle(), card));
    // The tile needs a fixed width before any layout has run, so it is computed: window width,
    // capped at 4000, less the outer margins, the card margins and 2 pixels more. With px() at one
    // to one, a 400 wide window gives 400 - 32 - 36 - 2 = 330.
    const int inner = std::min(window.width(), 4000) - 2 * px(16) - 2 * px(18) - 2;
    column->addWidget(_attachmentArea(card, inner));

    //: A text of the leave detail sheet.
    const QString cancel = tr("إلغاء");
    _cancel = new QPushButton(cancel, card);
    _cancel->setObjectName(u"leaveDetailCancel"_s);
    _cancel->setCursor(Qt::PointingHandCursor);
    _cancel->setFont(appFontFor(cancel, platform::pxFont(14), QFont::Bold));
    kit::makeTextButton(_cancel, AppColors::primary(), QSize(px(12), px(6)));
    // The left end of the sheet, whatever the direction.
    column->addWidget(_cancel, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    connect(_cancel, &QPushButton::clicked, this, &LeaveDetailSheet::closeRequested);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"leaveDetailScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, card);
    outer->addWidget(scroll);
    // Must follow the last addition to the card, since the size hint covers what is in it by then.
    // The sum adds the outer bottom margin and 2 spare pixels. In a 720 high window the cap is 633
    // (633.6 cut to a whole number); taller content scrolls.
    const int wanted = card->sizeHint().height() + px(12) + 2;
    setFixedHeight(std::min(wanted, int(window.height() * kMaxHeightShare)));
}

LeaveDetailSheet::~LeaveDetailSheet() = default;

std::optional<QString> LeaveDetailSheet::paidLabel(std::optional<bool> isPaid)
{
    if (!isPaid)
        return std::nullopt;
    if (*isPaid)
        //: A paid leave, in the leave's detail sheet.
        return tr("براتب");
    //: An unpaid leave, in the leave's detail sheet.
    return tr("بدون راتب");
}

// The card must already have its layout, as the row is appended to it, so the order of calls is
// the order on screen. _rows keeps the plain texts, while the label gets them HTML-escaped: a note
// such as "a<b" shows as written instead of being read as markup. The three-argument arg() also
// leaves a "%2" inside a value alone.
void LeaveDetailSheet::_addRow(QWidget *card, const QString &label, const QString &value)
{
    _rows.append({label, value});
    // The mark keeps dates after the Arabic label in their written order.
    const QString html = u"<span style=\"color:"_s + AppColors::bodyText().name()
        + u"\">%1: </span>\u200E<span style=\"color:%2\">%3</span>"_s.arg(
            label.toHtmlEscaped(), AppColors::appBarTitle().name(), value.toHtmlEscaped());
    auto *row = new QLabel(html, card);
    row->setObjectName(u"leaveDetailRow"_s);
    row->setTextFormat(Qt::RichText);
    row->setWordWrap(true);
    row->setFont(appFontFor(label + value, platform::pxFont(14), QFont::Bold));
    card->layout()->addWidget(row);
}

// The no-attachment box is built in both cases, because a picture that fails to load falls back to
// it.
QWidget *LeaveDetailSheet::_attachmentArea(QWidget *card, int width)
{
    auto *area = new QWidget(card);
    auto *stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    const QString none = tr("لا يوجد مرفق");
    _noAttachment = new QWidget(area);
    _noAttachment->setObjectName(u"leaveNoAttachment"_s);
    kit::paintCard(_noAttachment, {AppColors::pageBackground(), AppColors::chipBorder(), px(12)});
    auto *noneRow = new QVBoxLayout(_noAttachment);
    noneRow->setContentsMargins(px(12), px(16), px(12), px(16));
    auto *noneText = detailLabel(none, 14, QFont::Normal, AppColors::bodyText(), _noAttachment);
    noneText->setAlignment(Qt::AlignCenter);
    noneRow->addWidget(noneText);
    stack->addWidget(_noAttachment);
    // Leaving here keeps _tile and _image null, so previewTile() and previewImage() return null
    // for a leave without an attachment.
    if (_url.isEmpty())
        return area;

    _noAttachment->hide();
    _tile = new TapTile(area);
    _tile->setObjectName(u"leaveAttachmentTile"_s);
    _tile->setCursor(Qt::PointingHandCursor);
    _tile->setFixedSize(width, px(kPreviewHeight));
    CachedNetImage::Options options;
    options.cornerRadius = px(12);
    options.progressSize = px(28);
    _image = new CachedNetImage(_url, QSize(width, px(kPreviewHeight)), options, _tile);
    // The picture covers the tile, so it has to let presses through for the tile to report a tap.
    _image->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString hint = tr("اضغط لتكبير الصورة");
    auto *strip = new ZoomStrip(hint, _tile);
    // Placed by hand over the lowest 52 units: with px() at one to one it starts at 200 - 52 =
    // 148.
    strip->setGeometry(0, px(kPreviewHeight) - px(52), width, px(52));
    stack->addWidget(_tile);
    // The picture and its hint are shown in every state except Failed, where the no-attachment box
    // takes their place.
    connect(_image, &CachedNetImage::stateChanged, this, [this] {
        const bool failed = _image->state() == CachedNetImage::State::Failed;
        _image->setVisible(!failed);
        _tile->findChild<QWidget *>(u"leaveAttachmentZoomHint"_s)->setVisible(!failed);
        _noAttachment->setVisible(failed);
        if (failed)
            _tile->setFixedHeight(_noAttachment->sizeHint().height());
    });
    const QString url = _url;
    connect(_tile, &TapTile::tapped, this, [url] { showLeaveAttachmentFullScreen(url); });
    return area;
}

QCoro::Task<> showLeaveDetailSheet(platform::Navigator &navigator, LeaveDetailViewData data)
{
    auto *sheet = new LeaveDetailSheet(std::move(data));
    QPointer<platform::Navigator> nav(&navigator);
    // The sheet is the connection's context, so the link ends with it. The navigator is held by a
    // guarded pointer, and a press after its destruction does nothing. The connection is made
    // before the await below, which resumes only once the sheet has closed.
    QObject::connect(sheet, &LeaveDetailSheet::closeRequested, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    co_await navigator.showBottomSheet(sheet);
}

void showLeaveAttachmentFullScreen(const QString &url)
{
    NetworkImagePreviewOptions options;
    options.name = u"leave_attachment_fullscreen"_s;
    options.barrierOpacity = 0.92;
    options.barrierDismissible = false;
    options.minimumScale = 0.5;
    options.margins = QMargins(12, 52, 12, 12);
    options.closeInset = QPoint(12, 8);
    // White at alpha 61 of 255, about 24 %, so the dark veil shows through behind the close
    // control.
    options.closeBackground = QColor(255, 255, 255, 61);
    options.brokenImageIcon = true;
    showNetworkImagePreviewDialog(url, options);
}

} // namespace corvantile

#include "moc_leave_detail_sheet.cpp"
