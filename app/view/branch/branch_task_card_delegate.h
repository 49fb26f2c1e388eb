#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace corvantile {

class PaintedPhotos;

// Draws one task card of the tasks tab (at most 760 units wide, at the start side) and the trailing footer row.
// Right to left: the selection mark in selection mode, the status chip, the late-delivery chip, the bell and the
// delete button at the far end; the title; the assignee's picture, name and the due label.
class BranchTaskCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchTaskCardDelegate)

public:
    static constexpr int kCardMaxDesignWidth = 760;
    static constexpr int kCardDesignHeight = 132;
    static constexpr int kCardDesignGap = 8;
    static constexpr int kEndRoomDesignHeight = 100;

    struct StatusStyle
    {
        QString label;
        QColor colour;
    };
    [[nodiscard]] static StatusStyle statusStyle(const QString &status);

    // Repaints the view as assignee pictures arrive.
    explicit BranchTaskCardDelegate(QAbstractItemView *view);
    ~BranchTaskCardDelegate() override;

    [[nodiscard]] static QRect cardRect(const QRect &row);
    [[nodiscard]] static QRect deleteButtonRect(const QRect &row);
    // The assignee's round picture.
    [[nodiscard]] static QRect pictureRect(const QRect &row);
    [[nodiscard]] const PaintedPhotos &photos() const { return *_photos; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    PaintedPhotos *_photos = nullptr;
};

} // namespace corvantile
