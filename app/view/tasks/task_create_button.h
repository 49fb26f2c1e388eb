#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// The 56-high button at the foot of the task form; a spinner while saving.
class TaskCreateButton final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskCreateButton)

public:
    explicit TaskCreateButton(AddTaskController &controller, QWidget *parent = nullptr);
    ~TaskCreateButton() override;

protected:
    void build(QWidget *content) override;

private:
    AddTaskController &_controller;
};

} // namespace corvantile
