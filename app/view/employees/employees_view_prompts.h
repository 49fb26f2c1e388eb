#pragma once

#include "controller/employees/employees_prompts.h"

namespace corvantile {

// The screen's answers to what the employee questions of the roster and the profile ask: the app's dialogs and sheets
// over the current navigator.
class EmployeesViewPrompts final : public EmployeesPrompts
{
public:
    EmployeesViewPrompts() = default;
    ~EmployeesViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static EmployeesViewPrompts &instance();

    QCoro::Task<bool> confirmEmployeeDeletion(QString employeeName) override;
    QCoro::Task<bool> confirmEmployeeSuspension(QString employeeName) override;
    QCoro::Task<bool> transferEmployee(QString employeeName, QList<BranchItem> branches, EmployeeMove move) override;
};

} // namespace corvantile
