#pragma once

#include "controller/payroll/finance_entry_controller.h"
#include "model/payroll/bonus_employee.h"

namespace corvantile {

// Giving one person of the branch a one-off bonus.
class SalaryBonusController final : public FinanceEntryController<FinanceMovementKind::bonus>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryBonusController)

public:
    explicit SalaryBonusController(QObject *parent = nullptr);
    ~SalaryBonusController() override;
};

} // namespace corvantile
