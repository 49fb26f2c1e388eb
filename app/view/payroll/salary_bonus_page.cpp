/*
 * Shows the entry form of the registered SalaryBonusController and guards the page while that
 * controller holds typed values.
 */
#include "view/payroll/salary_bonus_page.h"

#include "controller/payroll/salary_bonus_controller.h"
#include "view/payroll/finance_entry_form.h"
#include "view/payroll/typed_entry_guard.h"

#include "platform/controller_registry.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SalaryBonusPage::SalaryBonusPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"salaryBonusPage"_s);
    guardTypedEntry(this, [] {
        // Looked up on each call rather than kept, so the guard holds no pointer to a controller
        // that may be gone; none registered counts as nothing typed.
        const auto *controller = platform::ControllerRegistry::instance().find<SalaryBonusController>();
        return controller && controller->hasTypedValues();
    });
}

SalaryBonusPage::~SalaryBonusPage() = default;

void SalaryBonusPage::build(QWidget *content)
{
    if (auto *controller = platform::ControllerRegistry::instance().find<SalaryBonusController>())
        buildFinanceEntryForm(*controller, content);
}

} // namespace corvantile

#include "moc_salary_bonus_page.cpp"
