/*
 * Builds the sheet that asks before a branch is deleted: a handle, a drawn bin, the question with
 * the branch's name and two buttons. The sheet neither deletes nor closes anything; its buttons
 * only emit confirmed or cancelled, and BranchesViewPrompts acts on them. It paints its own white
 * panel, because its window background is left transparent.
 */
#include "view/branches/delete_branch_sheet.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

const QColor kDarkRed = AppColors::errorText();

// The delete-forever mark: a bin with a cross, in a light red circle.
class DeleteMark final : public QWidget
{
public:
    explicit DeleteMark(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(px(72), px(72));
    }

protected:
    // The circle is drawn in widget pixels first, then the bin on a grid of 24 units that covers
    // the middle half of the widget. At 72 pixels s is 36, the grid starts at 18 and one unit is
    // 1.5 pixels, so the pen of 2 units draws 3 pixels wide.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::redSoft());
        p.drawEllipse(rect());
        const double s = width() * 0.5;
        // Moving before scaling keeps the offset in widget pixels; the other way round it would be
        // scaled as well.
        p.translate((width() - s) / 2, (height() - s) / 2);
        p.scale(s / 24.0, s / 24.0);
        p.setPen(QPen(kDarkRed, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The lid's long line, with the three lines of the handle on top of it.
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        p.drawLine(QPointF(9.5, 6.5), QPointF(10, 3.5));
        p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
        p.drawLine(QPointF(14, 3.5), QPointF(14.5, 6.5));
        // The path is left open at the top, where the lid's line closes the shape to the eye. The
        // brush is still the circle's, so the fill has the colour already behind it.
        QPainterPath body;
        body.moveTo(6, 6.5);
        body.lineTo(7, 20.5);
        body.lineTo(17, 20.5);
        body.lineTo(18, 6.5);
        p.drawPath(body);
        p.drawLine(QPointF(9.5, 10.5), QPointF(14.5, 16.5));
        p.drawLine(QPointF(14.5, 10.5), QPointF(9.5, 16.5));
    }
};

} // namespace

DeleteBranchSheet::DeleteBranchSheet(const BranchItem &branch, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"deleteBranchSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Lets what lies behind the sheet show at the two top corners that paintEvent leaves
    // unpainted.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(20), pxHeight(10), px(20), pxHeight(16));
    column->setSpacing(pxHeight(12));

    auto *handle = new QWidget(this);
    handle->setObjectName(u"deleteBranchHandle"_s);
    handle->setFixedSize(px(44), px(5));
    // A radius of about half the height of 5 gives the bar round ends.
    kit::paintCard(handle, {AppColors::emptyStateIcon(), QColor(), px(3), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addWidget(new DeleteMark(this), 0, Qt::AlignHCenter);

    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    titleStyle.textAlign = Qt::AlignHCenter;
    //: A text of the delete branch sheet.
    auto *title = new MyText(tr("حذف الفرع؟"), 18, titleStyle, this);
    title->setObjectName(u"deleteBranchTitle"_s);
    column->addWidget(title);

    MyText::Style messageStyle;
    messageStyle.color = AppColors::bodyText();
    messageStyle.textAlign = Qt::AlignHCenter;
    messageStyle.height = 1.6;
    auto *text = new MyText(message(branch.name), 14, messageStyle, this);
    text->setObjectName(u"deleteBranchMessage"_s);
    column->addWidget(text);

    //: A label of the delete branch sheet.
    const QString deleteLabel = tr("حذف");
    auto *confirm = new QPushButton(deleteLabel, this);
    confirm->setObjectName(u"deleteBranchConfirm"_s);
    confirm->setCursor(Qt::PointingHandCursor);
    confirm->setFont(appFontFor(deleteLabel, platform::pxFont(15), QFont::Bold));
    confirm->setMinimumHeight(pxHeight(46));
    kit::makeFilled(confirm, AppColors::error(), platform::pxRadius(12));
    // Signal to signal, so a press is passed straight on and the listener decides when the sheet
    // closes.
    connect(confirm, &QPushButton::clicked, this, &DeleteBranchSheet::confirmed);
    // Added without an alignment, unlike the handle and the mark, so the button spans the width of
    // the column.
    column->addWidget(confirm);

    //: A label of the delete branch sheet.
    const QString cancelLabel = tr("إلغاء");
    auto *cancel = new QPushButton(cancelLabel, this);
    cancel->setObjectName(u"deleteBranchCancel"_s);
    // Enter keeps the branch: deleting it takes a press of its own.
    cancel->setDefault(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setFont(appFontFor(cancelLabel, platform::pxFont(15), QFont::DemiBold));
    cancel->setMinimumHeight(pxHeight(42));
    kit::makeTextButton(cancel, AppColors::primary());
    connect(cancel, &QPushButton::clicked, this, &DeleteBranchSheet::cancelled);
    column->addWidget(cancel);
}

DeleteBranchSheet::~DeleteBranchSheet() = default;

// The name is put in by a single arg call, so a name that itself contains "%1" is shown as it is
// and not replaced again. An empty name leaves an empty pair of quotes.
QString DeleteBranchSheet::message(const QString &branchName)
{
    return tr("هل أنت متأكد من رغبتك في حذف '%1'؟ سيؤدي هذا الإجراء إلى إزالة جميع البيانات المرتبطة بهذا الفرع وسجلات "
              "تسجيل الوصول السابقة، ولا يمكن التراجع عن هذا الإجراء.")
        .arg(branchName);
}

void DeleteBranchSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = platform::pxRadius(22);
    QPainterPath panel;
    // The rectangle reaches one radius below the widget, so the lower round corners fall outside
    // and are cut off. With a height of 300 and a radius of 22 it ends at 322 and its lower curves
    // begin at 300, leaving only the top corners round.
    panel.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
    p.fillPath(panel, Qt::white);
}

} // namespace corvantile

#include "moc_delete_branch_sheet.cpp"
