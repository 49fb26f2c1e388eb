#pragma once

#include "platform/view.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace corvantile {

class TaskHistoryController;
class TaskHistoryListModel;

// "/branch/task-history": the branch's employees with their unfinished tasks and a search; a card opens that
// employee's task log.
class TaskHistoryPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskHistoryPage)

public:
    explicit TaskHistoryPage(const QVariant &argument, QWidget *parent = nullptr);
    ~TaskHistoryPage() override;

    [[nodiscard]] TaskHistoryController *controller() const { return _controller; }
    // The shown cards.
    [[nodiscard]] TaskHistoryListModel *model() const { return _model; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_buildSearch(QWidget *parent);
    [[nodiscard]] QWidget *_buildListBody(QWidget *parent);
    void _applyFilter();

    TaskHistoryController *_controller = nullptr;
    TaskHistoryListModel *_model = nullptr;
    QPointer<QLabel> _countLine;
};

} // namespace corvantile
