/*
 * Shows the confirmation of the entry held by the registered SalaryDeductionController.
 */
#include "view/payroll/salary_deduction_confirm_page.h"

#include "controller/payroll/salary_deduction_controller.h"
#include "view/payroll/finance_entry_form.h"

#include "platform/controller_registry.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SalaryDeductionConfirmPage::SalaryDeductionConfirmPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"salaryDeductionConfirmPage"_s);
}

SalaryDeductionConfirmPage::~SalaryDeductionConfirmPage() = default;

void SalaryDeductionConfirmPage::build(QWidget *content)
{
    // The lookup gives the controller that the deduction form uses too, so both pages share one
    // entry; when none is registered nothing is built.
    if (auto *controller = platform::ControllerRegistry::instance().find<SalaryDeductionController>())
        buildFinanceEntryConfirm(*controller, content);
}

} // namespace corvantile

#include "moc_salary_deduction_confirm_page.cpp"
