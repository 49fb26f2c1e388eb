#pragma once

#include "controller/payroll/finance_entry_controller.h"
#include "model/payroll/salary_employee.h"

namespace corvantile {

// Giving one person of the branch a one-off deduction.
class SalaryDeductionController final : public FinanceEntryController<FinanceMovementKind::deduction>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryDeductionController)

public:
    explicit SalaryDeductionController(QObject *parent = nullptr);
    ~SalaryDeductionController() override;
};

} // namespace corvantile
