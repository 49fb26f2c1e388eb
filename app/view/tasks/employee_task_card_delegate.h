#pragma once

#include <QHash>
#include <QImage>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStyledItemDelegate>

namespace corvantile {

// Draws the rows of EmployeeTasksListModel: section headers (bar, title, count pill) and the task cards (status
// tile with its icon, status pill, title struck through when completed, due line, and for a completed task with
// proof the photo thumbnail and the note). Thumbnails load through the network image cache; a tap on one reports
// thumbnailTapped instead of the card's tap.
class EmployeeTaskCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskCardDelegate)

public:
    explicit EmployeeTaskCardDelegate(QObject *parent = nullptr);
    ~EmployeeTaskCardDelegate() override;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The pill colours of a raw status: background, then text.
    [[nodiscard]] static std::pair<QColor, QColor> statusStyle(const QString &status);
    // The icon name of a raw status.
    [[nodiscard]] static QString statusIcon(const QString &status);
    // Where a card row draws its proof thumbnail.
    [[nodiscard]] static QRect thumbnailRect(const QRect &row);
    // Whether the last tap on this row landed on its thumbnail (cleared by asking).
    [[nodiscard]] bool takeThumbnailTap(const QModelIndex &index);

Q_SIGNALS:
    void thumbnailTapped(const QString &url);

private:
    void _paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    void _paintCard(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    void _paintThumbnail(QPainter *painter, const QRectF &box, const QString &url) const;
    void _load(const QString &url) const;

    // Loaded thumbnails, and the addresses that are loading or failed.
    mutable QHash<QString, QImage> _thumbnails;
    mutable QSet<QString> _loading;
    mutable QSet<QString> _failed;
    QPersistentModelIndex _thumbnailTap;
};

} // namespace corvantile
