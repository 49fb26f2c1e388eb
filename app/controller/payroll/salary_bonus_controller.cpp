#include "controller/payroll/salary_bonus_controller.h"

namespace corvantile {

SalaryBonusController::SalaryBonusController(QObject *parent)
    : platform::Controller(parent)
{ }

SalaryBonusController::~SalaryBonusController() = default;

} // namespace corvantile
