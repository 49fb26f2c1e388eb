#pragma once

#include "platform/controller.h"

namespace corvantile {

// The employee's own tasks.
class EmployeeTasksController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTasksController)

public:
    explicit EmployeeTasksController(QObject *parent = nullptr);
    ~EmployeeTasksController() override;
};

} // namespace corvantile
