/*
 * Shows the entry form of the registered SalaryDeductionController and guards the page while that
 * controller holds typed values.
 */
#include "view/payroll/salary_deduction_page.h"

#include "controller/payroll/salary_deduction_controller.h"
#include "view/payroll/finance_entry_form.h"
#include "view/payroll/typed_entry_guard.h"

#include "platform/controller_registry.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SalaryDeductionPage::SalaryDeductionPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"salaryDeductionPage"_s);
    guardTypedEntry(this, [] {
        // The guard asks the registry anew each time, since the controller may be registered or
        // removed during the page's life; without one there is nothing typed to guard.
        const auto *controller = platform::ControllerRegistry::instance().find<SalaryDeductionController>();
        return controller && controller->hasTypedValues();
    });
}

SalaryDeductionPage::~SalaryDeductionPage() = default;

void SalaryDeductionPage::build(QWidget *content)
{
    if (auto *controller = platform::ControllerRegistry::instance().find<SalaryDeductionController>())
        buildFinanceEntryForm(*controller, content);
}

} // namespace corvantile

#include "moc_salary_deduction_page.cpp"
