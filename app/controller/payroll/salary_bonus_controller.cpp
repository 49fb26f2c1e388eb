/*
 * Adds only construction and the Qt meta-object code; the entry flow comes from
 * FinanceEntryController.
 */
#include "controller/payroll/salary_bonus_controller.h"

namespace corvantile {

SalaryBonusController::SalaryBonusController(QObject *parent)
    : FinanceEntryController(parent)
{ }

SalaryBonusController::~SalaryBonusController() = default;

} // namespace corvantile

#include "moc_salary_bonus_controller.cpp"
