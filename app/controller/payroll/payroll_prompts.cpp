/*
 * Both openers are empty here, so without an override a call opens nothing.
 */
#include "controller/payroll/payroll_prompts.h"

namespace corvantile {

PayrollPrompts::~PayrollPrompts() = default;

void PayrollPrompts::openMovementConfirmation(FinanceMovementKind)
{ }

void PayrollPrompts::openSalarySummaryLog(const SalarySummaryLogRequest &)
{ }

} // namespace corvantile
