#pragma once

#include "controller/payroll/finance_entry_controller.h"

class QWidget;

namespace corvantile {

// The entry page of a bonus or deduction over its controller: picker, amount, reason, own reason, description
// and the apply bar. Arabic in both interface languages.
template <FinanceMovementKind Kind> void buildFinanceEntryForm(FinanceEntryController<Kind> &c, QWidget *content);
// The confirmation page: what the entry page holds, the occurrence date and time and the confirm button.
template <FinanceMovementKind Kind> void buildFinanceEntryConfirm(FinanceEntryController<Kind> &c, QWidget *content);

} // namespace corvantile
