#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

class TaskLogListModel;

// One task of the log: the status chip (and "تسليم متأخر") with the status icon at the far end, the title, and
// the executor's round picture and name beside "ينتهي عند" with the due text.
class TaskLogCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskLogCardDelegate)

public:
    static constexpr int kCardHeight = 140;
    static constexpr int kGap = 10;

    explicit TaskLogCardDelegate(TaskLogListModel &model, QObject *parent = nullptr);
    ~TaskLogCardDelegate() override;

    // The status colour and icon name for an effective status.
    [[nodiscard]] static QColor statusColour(const QString &status);
    [[nodiscard]] static QString statusIcon(const QString &status);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TaskLogListModel &_model;
};

} // namespace corvantile
