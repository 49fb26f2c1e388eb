#pragma once

#include "controller/prompt_seam.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/salary_summary_log_request.h"

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the payroll pages ask of the screen without building a widget: the view layer answers by default
// (PayrollViewPrompts), a test installs its own answers and restores the default.
class PayrollPrompts : public PromptSeam<PayrollPrompts>
{
public:
    PayrollPrompts() = default;
    virtual ~PayrollPrompts();

    // Pushes the confirmation page of the bonus or deduction flow over the current page.
    virtual void openMovementConfirmation(FinanceMovementKind kind);
    // Pushes the salary log of one employee over the current page, without waiting for it to close. Not answered
    // by default: nothing opens.
    virtual void openSalarySummaryLog(const SalarySummaryLogRequest &request);
};

} // namespace corvantile
