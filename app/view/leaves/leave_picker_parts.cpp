/*
 * Builds and styles the widgets that a leave picker sheet is put together from: the panel, its
 * handle, the search field, the card list and a status box. The free functions that create a
 * widget give it the passed parent and leave its place in a layout, and for the list its model, to
 * the caller. StatusBox creates its ring, text and button once, and its show methods then switch
 * between them. It loads nothing itself: a press on the button goes out as retryRequested, and the
 * owner answers with the next show call.
 */
#include "view/leaves/leave_picker_parts.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_delegate.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::leave_picker {

using platform::px;

// The height is worked out once, at this call: a share of 0.8 in a view 900 high fixes the sheet
// at 720. A later resize of the view does not change it, and with no current navigator or view the
// sheet keeps its natural height.
void stylePanel(QWidget *sheet, const QString &objectName, double heightShare)
{
    sheet->setObjectName(objectName);
    sheet->setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(sheet, {AppColors::surface(), QColor(), px(20), 0});
    if (const platform::Navigator *navigator = platform::Navigator::current(); navigator && navigator->view())
        sheet->setFixedHeight(qRound(navigator->view()->height() * heightShare));
}

QWidget *dragHandle(QWidget *parent)
{
    auto *handle = new QWidget(parent);
    handle->setObjectName(u"leavePickerHandle"_s);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(3), 0});
    return handle;
}

QLineEdit *searchField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(u"leavePickerSearch"_s);
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    field->setLayoutDirection(Qt::RightToLeft);
    field->addAction(QIcon(u":/assets/icons/search.svg"_s), QLineEdit::LeadingPosition);
    field->setMinimumHeight(px(44));
    kit::makeField(field, {AppColors::pageBackground(), AppColors::border(), px(12)}, QMargins(px(8), 0, px(8), 0));
    return field;
}

// The font is picked from the hint's text, so both are set together whenever the hint changes. A
// line edit has a single font, so typed text uses it too.
void setSearchHint(QLineEdit *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    field->setFont(appFontFor(hint, platform::pxFont(14)));
}

QListView *cardList(const QString &objectName, LeaveDirectoryDelegate *delegate, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    list->setFrameShape(QFrame::NoFrame);
    list->setLayoutDirection(Qt::RightToLeft);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view measures one row and uses that size for the others, so the delegate must give every
    // row the same height.
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setItemDelegate(delegate);
    // setItemDelegate() does not take ownership, so the delegate is made a child of the list and
    // is deleted with it.
    delegate->setParent(list);
    // Rows are painted on the viewport, so that is the widget to redraw when a picture arrives.
    QObject::connect(delegate, &LeaveDirectoryDelegate::imageReady, list->viewport(), qOverload<>(&QWidget::update));
    return list;
}

// Ring and button both start out visible and the text empty, so call one of the show methods
// before the box is seen.
StatusBox::StatusBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"leavePickerStatus"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, px(24), 0, px(24));
    column->setSpacing(px(10));
    auto *ring = new platform::ProgressRing(this);
    ring->setObjectName(u"leavePickerRing"_s);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(26), px(26));
    _ring = ring;
    column->addWidget(ring, 0, Qt::AlignHCenter);
    _label = new QLabel(this);
    _label->setObjectName(u"leavePickerStatusText"_s);
    _label->setAlignment(Qt::AlignCenter);
    _label->setWordWrap(true);
    column->addWidget(_label);
    _retry = new QPushButton(this);
    _retry->setObjectName(u"leavePickerRetry"_s);
    _retry->setCursor(Qt::PointingHandCursor);
    _retry->setMinimumHeight(px(40));
    kit::makeFilled(_retry, AppColors::primary(), px(10));
    kit::setPadding(_retry, QSize(px(18), 0));
    column->addWidget(_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(_retry, &QPushButton::clicked, this, &StatusBox::retryRequested);
}

StatusBox::~StatusBox() = default;

void StatusBox::showLoading(const QString &text)
{
    _ring->show();
    _retry->hide();
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    kit::setTextColour(_label, AppColors::bodyText());
}

// Each show method sets visibility, text, font and colour anew, so the error colour set here does
// not linger when loading starts again.
void StatusBox::showError(const QString &text, const QString &retryLabel)
{
    _ring->hide();
    _retry->show();
    _retry->setText(retryLabel);
    _retry->setFont(appFontFor(retryLabel, platform::pxFont(14), QFont::Bold));
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    kit::setTextColour(_label, AppColors::error());
}

void StatusBox::showMessage(const QString &text)
{
    _ring->hide();
    _retry->hide();
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    kit::setTextColour(_label, AppColors::bodyText());
}

} // namespace corvantile::leave_picker

#include "moc_leave_picker_parts.cpp"
