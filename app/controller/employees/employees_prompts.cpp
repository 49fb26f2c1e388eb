/*
 * Answers each question with no, so without an override nobody is deleted or suspended, and the
 * move passed to transferEmployee() is not run.
 */
#include "controller/employees/employees_prompts.h"

namespace corvantile {

EmployeesPrompts::~EmployeesPrompts() = default;

QCoro::Task<bool> EmployeesPrompts::confirmEmployeeDeletion(QString)
{
    co_return false;
}

QCoro::Task<bool> EmployeesPrompts::confirmEmployeeSuspension(QString)
{
    co_return false;
}

QCoro::Task<bool> EmployeesPrompts::transferEmployee(QString, QList<BranchItem>, EmployeeMove)
{
    co_return false;
}

} // namespace corvantile
