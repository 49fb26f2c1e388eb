#pragma once

#include "model/branch/branch_employee_item.h"
#include "widget/card_face_cache.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace corvantile {

// Draws one employee of the roster, right to left: the picture with the presence dot, the name, the job title,
// the presence chip with the time label, and the menu button at the far end.
class BranchEmployeeRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchEmployeeRowDelegate)

public:
    static constexpr int kRowDesignHeight = 92;

    explicit BranchEmployeeRowDelegate(QObject *parent = nullptr);
    ~BranchEmployeeRowDelegate() override;

    [[nodiscard]] static QColor presenceColor(BranchEmployeePresence presence);
    [[nodiscard]] static QRect cardRect(const QRect &row);
    [[nodiscard]] static QRect pictureRect(const QRect &row);
    [[nodiscard]] static QRect menuButtonRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void rowTapped(int row);
    void menuRequested(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    static void _paintPicture(QPainter &painter, const QRect &box, const QVariant &picture, bool loading);
    static void _paintMenuDots(QPainter &painter, const QRect &box);

    CardFaceCache _cardFace;
};

} // namespace corvantile
