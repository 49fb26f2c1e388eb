/*
 * Opens the payroll confirmations and the salary log on the current navigator; with no navigator a
 * request does nothing. The tasks returned for the pages are dropped, so callers hear nothing
 * back.
 */
#include "view/payroll/payroll_view_prompts.h"

#include "view/payroll/salary_bonus_confirm_page.h"
#include "view/payroll/salary_deduction_confirm_page.h"
#include "view/payroll/salary_summary_log_page.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

PayrollViewPrompts::~PayrollViewPrompts() = default;

PayrollViewPrompts &PayrollViewPrompts::instance()
{
    // Built on the first call and kept until the program ends.
    static PayrollViewPrompts prompts;
    return prompts;
}

void PayrollViewPrompts::openMovementConfirmation(FinanceMovementKind kind)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    // Every kind other than bonus gets the deduction page.
    if (kind == FinanceMovementKind::bonus)
        (void)navigator->pushPage([](const QVariant &) { return new SalaryBonusConfirmPage(); });
    else
        (void)navigator->pushPage([](const QVariant &) { return new SalaryDeductionConfirmPage(); });
}

void PayrollViewPrompts::openSalarySummaryLog(const SalarySummaryLogRequest &request)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)SalarySummaryLogPage::open(*navigator, request);
}

} // namespace corvantile
