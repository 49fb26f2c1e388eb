/*
 * Draws an employee row entirely by hand: a rounded background, a tick box at the right, then name
 * and number, plus a third line for the employee being edited. What it shows comes through the
 * index's roles and flags, so it keeps no row state and works through a proxy model too. sizeHint
 * and paint both read EditedRole and must agree on it, because the extra line needs the taller
 * row.
 */
#include "view/employees/employee_bulk_apply_row_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/employee_bulk_apply_list_model.h"
#include "widget/side_text.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

const QColor kAmberText = AppColors::amberText();
const QColor kAmberBg = AppColors::amberBackground();

QString editedLine()
{
    return EmployeeBulkApplyRowDelegate::tr("الموظف الذي تعدّله (مصدر القيمة)");
}

} // namespace

EmployeeBulkApplyRowDelegate::EmployeeBulkApplyRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

EmployeeBulkApplyRowDelegate::~EmployeeBulkApplyRowDelegate() = default;

QSize EmployeeBulkApplyRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool edited = index.data(EmployeeBulkApplyListModel::EditedRole).toBool();
    // The third text line is 18 high, which is the difference between 72 and 54.
    return {option.rect.width(), px(edited ? 72 : 54)};
}

void EmployeeBulkApplyRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const bool edited = index.data(EmployeeBulkApplyListModel::EditedRole).toBool();
    // The list model drops this flag while a request runs, which greys the tick and the name.
    const bool enabled = (index.flags() & Qt::ItemIsEnabled) != 0;
    // Two units are cut from top and bottom, leaving a gap of four between neighbouring cards; a
    // row of 54 holds a card of 50.
    const QRect box = option.rect.adjusted(0, px(2), 0, -px(2));
    QColor faint = AppColors::primary();
    faint.setAlphaF(0.06F);
    // A tick takes precedence over the amber background; the edited row still keeps its amber text
    // line.
    if (edited && !ticked)
        painter->setBrush(kAmberBg);
    else
        painter->setBrush(ticked ? faint : QColor(Qt::white));
    painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(box, px(10), px(10));

    // Right to left: the tick at the right edge, the texts to its left.
    const int tick = px(20);
    const QRect tickBox(box.right() - px(12) - tick, box.top() + px(10), tick, tick);
    const QColor accent = enabled ? AppColors::primary() : AppColors::primaryDisabled();
    painter->setPen(QPen(ticked ? accent : AppColors::mutedText(), 1.6));
    painter->setBrush(ticked ? accent : QColor(Qt::white));
    painter->drawRoundedRect(tickBox, px(4), px(4));
    if (ticked) {
        painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The check mark's points are fractions of the box side, so it scales with the box. For a
        // side of 20 they lie at (4.4, 10.4), (8.4, 14.4) and (15.6, 6).
        const QPointF a(tickBox.left() + tick * 0.22, tickBox.top() + tick * 0.52);
        const QPointF b(tickBox.left() + tick * 0.42, tickBox.top() + tick * 0.72);
        const QPointF c(tickBox.left() + tick * 0.78, tickBox.top() + tick * 0.30);
        painter->drawPolyline(QList<QPointF> {a, b, c});
    }
    const int textRight = tickBox.left() - px(10);
    const int textLeft = box.left() + px(10);
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString number = index.data(EmployeeBulkApplyListModel::NumberRole).toString();
    const QFont nameFont = appFontFor(name, px(14), QFont::Bold);
    painter->setFont(nameFont);
    painter->setPen(enabled ? AppColors::titleText() : AppColors::mutedText());
    const QRect nameRect(textLeft, box.top() + px(7), textRight - textLeft, px(22));
    drawSideText(*painter, nameRect, TextSide::start, name);
    painter->setFont(appFontFor(number, px(12)));
    painter->setPen(AppColors::bodyText());
    // QRect's bottom is its last pixel inside, hence the added 1 to start just below the name.
    drawSideText(*painter, QRect(textLeft, nameRect.bottom() + 1, nameRect.width(), px(18)), TextSide::start, number);
    if (edited) {
        const QString line = editedLine();
        painter->setFont(appFontFor(line, px(11), QFont::DemiBold));
        painter->setPen(kAmberText);
        // This offset clears the number line: 1 plus its height of 18 gives 19. At scale 1 the
        // line ends 65 below the card's top, within its height of 68.
        drawSideText(
            *painter, QRect(textLeft, nameRect.bottom() + px(19), nameRect.width(), px(18)), TextSide::start, line);
    }
    // The view uses the same painter for other rows, so the pen, brush, font and antialiasing set
    // here must not leak out.
    painter->restore();
}

} // namespace corvantile

#include "moc_employee_bulk_apply_row_delegate.cpp"
