#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace corvantile {

// Paints the payroll list's cards (photo, name, job title, due chip) so a long list costs no widget per card.
// Photos come from the image cache and fade in over 120 ms; a small ring shows while one loads, the person icon
// when there is none or it failed.
class PayrollCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollCardDelegate)

public:
    static constexpr int kFadeInMs = 120;

    explicit PayrollCardDelegate(QAbstractItemView *view);
    ~PayrollCardDelegate() override;

    // The width of one card's cell (the card and its gaps).
    void setCellWidth(int width) { _cellWidth = width; }
    [[nodiscard]] int cellWidth() const { return _cellWidth; }
    [[nodiscard]] static int cellHeight();
    // The photo frame of the card painted in a cell: at the card's start.
    [[nodiscard]] static QRect photoRect(const QRect &cell, Qt::LayoutDirection direction);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Photo
    {
        QImage image;
        QElapsedTimer shownFor;
        bool failed = false;

        [[nodiscard]] bool loading() const { return !failed && image.isNull(); }
    };

    void _paintPhoto(QPainter *painter, const QRect &frame, const std::optional<QString> &url) const;
    void _paintPersonIcon(QPainter *painter, const QRect &frame) const;
    void _fetch(const QString &url) const;

    QAbstractItemView *_view = nullptr;
    int _cellWidth = 300;
    mutable QHash<QString, Photo> _photos;
    mutable QPixmap _personIcon;
};

} // namespace corvantile
