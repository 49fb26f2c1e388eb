#pragma once

#include "view/settings/eom_ranked_row_delegate.h"

namespace corvantile {

// One rank card of the employee of the month (narrow windows): rank box, avatar, name and job title, score at the far
// left, and always the figure chips under them; 10 units of space follow each card.
class EomRankCardDelegate final : public EomRankedRowDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRankCardDelegate)

public:
    explicit EomRankCardDelegate(int width, QObject *parent = nullptr);
    ~EomRankCardDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    [[nodiscard]] int measureHeight(const QModelIndex &index) const override;
};

} // namespace corvantile
