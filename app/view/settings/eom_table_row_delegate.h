#pragma once

#include "view/settings/eom_ranked_row_delegate.h"

namespace corvantile {

// One row of the employee of the month's rankings table (wide windows): rank, score, points, attendance, on time,
// work hours, tasks and the employee, right to left, with the figure chips under them when the row warns.
class EomTableRowDelegate final : public EomRankedRowDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomTableRowDelegate)

public:
    // The flex weights of the columns, right to left; the header band uses them too.
    static constexpr int kFlex[8] = {1, 2, 2, 2, 2, 2, 3, 5};

    explicit EomTableRowDelegate(int width, QObject *parent = nullptr);
    ~EomTableRowDelegate() override;

    // The right-to-left column rectangles of a row area.
    [[nodiscard]] static QList<QRect> columns(const QRect &area);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    [[nodiscard]] int measureHeight(const QModelIndex &index) const override;
};

} // namespace corvantile
