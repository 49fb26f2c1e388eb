#pragma once

#include "platform/controller.h"

namespace corvantile {

// The form that adds a task.
class AddTaskController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddTaskController)

public:
    explicit AddTaskController(QObject *parent = nullptr);
    ~AddTaskController() override;
};

} // namespace corvantile
