#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// The due row of the task form, right to left: the date (half the row), the morning or evening mark (64 wide)
// and the time; each opens its picker or toggles through the controller.
class TaskDueRow final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskDueRow)

public:
    explicit TaskDueRow(AddTaskController &controller, QWidget *parent = nullptr);
    ~TaskDueRow() override;

protected:
    void build(QWidget *content) override;

private:
    AddTaskController &_controller;
};

} // namespace corvantile
