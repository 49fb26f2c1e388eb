/*
 * Shows the confirmation of the entry held by the registered SalaryBonusController.
 */
#include "view/payroll/salary_bonus_confirm_page.h"

#include "controller/payroll/salary_bonus_controller.h"
#include "view/payroll/finance_entry_form.h"

#include "platform/controller_registry.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SalaryBonusConfirmPage::SalaryBonusConfirmPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"salaryBonusConfirmPage"_s);
}

SalaryBonusConfirmPage::~SalaryBonusConfirmPage() = default;

void SalaryBonusConfirmPage::build(QWidget *content)
{
    // Found rather than created, so the page works on the same controller as the bonus form; when
    // none is registered the content stays empty.
    if (auto *controller = platform::ControllerRegistry::instance().find<SalaryBonusController>())
        buildFinanceEntryConfirm(*controller, content);
}

} // namespace corvantile

#include "moc_salary_bonus_confirm_page.cpp"
