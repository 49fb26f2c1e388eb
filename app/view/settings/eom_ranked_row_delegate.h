#pragma once

#include "model/branch/employee_month_ranking_row.h"
#include "utils/employee_of_month_format.h"

#include <QStyledItemDelegate>

namespace corvantile {

// What the employee of the month's table rows and rank cards share: rows as wide as the list, heights measured once
// per row, the avatar, and the employee's name with the job title under it.
class EomRankedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRankedRowDelegate)

public:
    ~EomRankedRowDelegate() override;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // width: the list's, which the rows fill.
    EomRankedRowDelegate(int width, QObject *parent);

    [[nodiscard]] int rowWidth() const { return _width; }
    [[nodiscard]] virtual int measureHeight(const QModelIndex &index) const = 0;

    [[nodiscard]] static const EmployeeMonthRankingRow &rowOf(const QModelIndex &index);
    [[nodiscard]] static const QList<EomFigureChip> &chipsOf(const QModelIndex &index);
    // The row's photo, or a person on a pale ground, in a rounded square.
    static void paintRowAvatar(QPainter &painter, const QRect &square, const QModelIndex &index, int radius);
    // The name in bold, right-aligned; with a job title the name ends nameLift above the middle and the title starts
    // 2 below it, in grey.
    static void paintEmployeeTexts(
        QPainter &painter, const QRect &area, const EmployeeMonthRankingRow &row, int namePixelSize, int nameLift);

private:
    int _width;
    // Row heights by row: the view asks for every row at each layout.
    mutable QList<int> _heights;
};

} // namespace corvantile
