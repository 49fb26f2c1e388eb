#include "controller/payroll/salary_deduction_controller.h"

namespace corvantile {

SalaryDeductionController::SalaryDeductionController(QObject *parent)
    : platform::Controller(parent)
{ }

SalaryDeductionController::~SalaryDeductionController() = default;

} // namespace corvantile
