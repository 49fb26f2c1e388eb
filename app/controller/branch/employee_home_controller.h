#pragma once

#include "platform/controller.h"

namespace corvantile {

// The employee's own home.
class EmployeeHomeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeHomeController)

public:
    explicit EmployeeHomeController(QObject *parent = nullptr);
    ~EmployeeHomeController() override;
};

} // namespace corvantile
