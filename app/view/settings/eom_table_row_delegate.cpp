/*
 * Draws one ranking row as a line of table cells, with chips below for the rows
 * eomTableRowShowsChips picks. columns splits the row's width by the weights in kFlex, and paint
 * fills the cells by index in that same order. measureHeight and paint test the same condition and
 * use the same offsets, so they have to change together or the chips will not fit the row.
 */
#include "view/settings/eom_table_row_delegate.h"

#include "utils/app_colors.h"
#include "view/settings/eom_row_painter.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

int padding()
{
    return platform::px(12);
}

int cellsHeight()
{
    return platform::px(60);
}

} // namespace

EomTableRowDelegate::EomTableRowDelegate(int width, QObject *parent)
    : EomRankedRowDelegate(width, parent)
{ }

EomTableRowDelegate::~EomTableRowDelegate() = default;

// The weights add up to 19, so an area 950 wide has units of 50: the rank cell is 50 wide at 900,
// the score cell 100 wide at 800, and the employee cell fills 0 to 250.
QList<QRect> EomTableRowDelegate::columns(const QRect &area)
{
    int total = 0;
    for (const int flex : kFlex)
        total += flex;
    QList<QRect> cells;
    // QRect::right() is the last pixel inside, so the + 1 gives the true edge. The edge is kept as
    // a double and rounded per cell, so rounding errors do not add up across the columns.
    double right = area.right() + 1;
    for (const int flex : kFlex) {
        const double width = area.width() * flex / static_cast<double>(total);
        cells.append(QRect(qRound(right - width), area.top(), qRound(width), area.height()));
        right -= width;
    }
    return cells;
}

int EomTableRowDelegate::measureHeight(const QModelIndex &index) const
{
    // The extra pixel holds the dividing line that paint draws along the bottom.
    const int cells = cellsHeight() + 1;
    if (!eomTableRowShowsChips(rowOf(index)))
        return cells;
    // With one unit to a pixel and one line of chips this is 61 + 8 + 26 + 12 = 107. The chip
    // width must equal the inner width in paint, or the chips would wrap differently than
    // measured.
    return cells + platform::px(8) + EomRowPainter::chipsHeight(chipsOf(index), rowWidth() - 2 * padding()) + padding();
}

void EomTableRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EmployeeMonthRankingRow &row = rowOf(index);
    // The view uses one painter for its rows, so pen and brush are put back at the end.
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const QRect inner = option.rect.adjusted(padding(), 0, -padding(), 0);
    // Only the top part of the row is split into cells, so their texts stay centred there when
    // chips make the row taller.
    const QList<QRect> cells = columns(QRect(inner.left(), inner.top(), inner.width(), cellsHeight()));
    const QColor dark = AppColors::titleText();
    const int size = platform::pxFont(13);
    const int centre = Qt::AlignCenter;
    EomRowPainter::paintText(
        *painter, cells.at(0), u"#"_s + QString::number(row.rank), size, QFont::Bold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(1), eomScoreText(row.score), size, QFont::ExtraBold, AppColors::primary(), centre);
    EomRowPainter::paintText(
        *painter, cells.at(2), eomPointsCellText(row.pointsTotal), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(3), eomPercentText(row.attendanceRatePercent), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(4), eomPercentText(row.onTimeRatePercent), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(5), eomWorkHoursText(row.workHours), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(*painter, cells.at(6), eomTasksText(row), size, QFont::DemiBold, dark, centre);

    const QRect employee = cells.at(7);
    const int avatar = platform::px(36);
    const QRect square(employee.right() - avatar, employee.center().y() - avatar / 2, avatar, avatar);
    paintRowAvatar(*painter, square, index, platform::pxRadius(10));
    // Leaves the avatar's width and a gap of 10 free on the right.
    const QRect texts(employee.left(), employee.top(), employee.width() - avatar - platform::px(10), employee.height());
    // The negative lift lowers the name by 2, so it ends where the job title begins.
    paintEmployeeTexts(*painter, texts, row, size, -platform::px(2));
    if (eomTableRowShowsChips(row))
        EomRowPainter::paintChips(*painter, chipsOf(index),
            QRect(inner.left(), inner.top() + cellsHeight() + platform::px(8), inner.width(),
                option.rect.bottom() - inner.top() - cellsHeight()));
    // Drawn last, over the white fill, on the row's bottom pixel.
    painter->setPen(AppColors::subtleBorder());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

} // namespace corvantile

#include "moc_eom_table_row_delegate.cpp"
