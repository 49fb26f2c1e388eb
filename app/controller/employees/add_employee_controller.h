#pragma once

#include "platform/controller.h"

namespace corvantile {

// The form that adds an employee.
class AddEmployeeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEmployeeController)

public:
    explicit AddEmployeeController(QObject *parent = nullptr);
    ~AddEmployeeController() override;
};

} // namespace corvantile
