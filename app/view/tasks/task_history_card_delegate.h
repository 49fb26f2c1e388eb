#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

class TaskHistoryListModel;

// One employee of the task history, right to left: the 64-unit rounded picture, the name over the job title, and
// the pill of unfinished tasks at the far end.
class TaskHistoryCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskHistoryCardDelegate)

public:
    static constexpr int kCardHeight = 88;
    static constexpr int kGap = 10;

    explicit TaskHistoryCardDelegate(TaskHistoryListModel &model, QObject *parent = nullptr);
    ~TaskHistoryCardDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TaskHistoryListModel &_model;
};

} // namespace corvantile
