#pragma once

#include "model/payroll/finance_entry_person.h"

namespace corvantile {

// A person the bonus flow can pick.
using BonusEmployee = FinanceEntryPerson<FinanceMovementKind::bonus>;

} // namespace corvantile
