#include "view/payroll/salary_deduction_page.h"

#include "controller/payroll/salary_deduction_controller.h"
#include "view/payroll/finance_entry_form.h"

#include "platform/controller_registry.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SalaryDeductionPage::SalaryDeductionPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"salaryDeductionPage"_s);
}

SalaryDeductionPage::~SalaryDeductionPage() = default;

void SalaryDeductionPage::build(QWidget *content)
{
    if (auto *controller = platform::ControllerRegistry::instance().find<SalaryDeductionController>())
        buildFinanceEntryForm(*controller, content);
}

} // namespace corvantile
