/*
 * Constructs the bonus controller at once and lets it replace a registered one, so each opening of
 * the route starts with a new object.
 */
#include "bindings/salary_bonus_binding.h"

#include "controller/payroll/salary_bonus_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

SalaryBonusBinding::~SalaryBonusBinding() = default;

void SalaryBonusBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<SalaryBonusController>());
}

} // namespace corvantile
