#pragma once

#include "model/payroll/finance_entry_person.h"

namespace corvantile {

// A person the deduction flow can pick.
using SalaryEmployee = FinanceEntryPerson<FinanceMovementKind::deduction>;

} // namespace corvantile
