/*
 * Passes the content widget of each build to the function stored at construction, so that function
 * must be callable.
 */
#include "view/payroll/finance_entry_section.h"

namespace corvantile {

FinanceEntrySection::FinanceEntrySection(std::function<void(QWidget *content)> builder, QWidget *parent)
    : platform::View(parent)
    , _builder(std::move(builder))
{ }

FinanceEntrySection::~FinanceEntrySection() = default;

void FinanceEntrySection::build(QWidget *content)
{
    _builder(content);
}

} // namespace corvantile
