#pragma once

#include "controller/payroll/payroll_prompts.h"

namespace corvantile {

// The screen's answers to what the payroll pages ask: the app's dialogs and sheets over the current navigator.
class PayrollViewPrompts final : public PayrollPrompts
{
public:
    PayrollViewPrompts() = default;
    ~PayrollViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static PayrollViewPrompts &instance();

    void openMovementConfirmation(FinanceMovementKind kind) override;
    void openSalarySummaryLog(const SalarySummaryLogRequest &request) override;
};

} // namespace corvantile
