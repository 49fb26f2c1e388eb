#pragma once

#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"

#include <QList>

namespace corvantile {

// Every bonus, deduction and salary payout of one employee.
struct EmployeeFinanceLedger
{
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
    QList<FinancePayoutRecord> payouts;
};

} // namespace corvantile
