#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

// One rank card of the employee of the month (narrow windows): rank box, avatar, name and job title, score at the far
// left, and always the figure chips under them; 10 units of space follow each card.
class EomRankCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRankCardDelegate)

public:
    // width: the list's, which the rows fill.
    explicit EomRankCardDelegate(int width, QObject *parent = nullptr);
    ~EomRankCardDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    [[nodiscard]] int _height(const QModelIndex &index) const;

    int _width;
    // Row heights by row, measured once: the view asks for every row at each layout.
    mutable QList<int> _heights;
};

} // namespace corvantile
