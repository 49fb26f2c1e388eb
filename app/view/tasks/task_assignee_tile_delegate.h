#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

class TaskAssigneeListModel;

// One assignee row of the task form, right to left: the avatar badge (two-letter initials or the picture, with the
// activity dot), the name over the subtitle, and the selection mark; the selected row light blue with a faint
// primary border.
class TaskAssigneeTileDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAssigneeTileDelegate)

public:
    static constexpr int kRowHeight = 64;
    static constexpr int kRowGap = 6;
    static constexpr int kAvatar = 40;

    explicit TaskAssigneeTileDelegate(TaskAssigneeListModel &model, QObject *parent = nullptr);
    ~TaskAssigneeTileDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The avatar badge in the square: a light grey circle with the picture (cover-fitted) or the initials, and
    // the activity dot on its lower edge.
    static void paintAvatarBadge(
        QPainter &painter, const QRectF &square, const QString &initials, bool active, const QImage &picture);

private:
    TaskAssigneeListModel &_model;
};

} // namespace corvantile
