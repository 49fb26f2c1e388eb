/*
 * Swaps in a newly built deduction controller on every call; the route argument is ignored, so
 * nothing in it can preset the form.
 */
#include "bindings/salary_deduction_binding.h"

#include "controller/payroll/salary_deduction_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

SalaryDeductionBinding::~SalaryDeductionBinding() = default;

void SalaryDeductionBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<SalaryDeductionController>());
}

} // namespace corvantile
