/*
 * Adds only construction and the Qt meta-object code; FinanceEntryController, instantiated for
 * deductions, brings the entry flow.
 */
#include "controller/payroll/salary_deduction_controller.h"

namespace corvantile {

SalaryDeductionController::SalaryDeductionController(QObject *parent)
    : FinanceEntryController(parent)
{ }

SalaryDeductionController::~SalaryDeductionController() = default;

} // namespace corvantile

#include "moc_salary_deduction_controller.cpp"
