#pragma once

#include "model/branch/branch_employee_item.h"

#include <QString>

namespace corvantile {

class AppLocalizations;

// "حاضر", "غائب", "متأخر", "مجاز", "معلق" and their Kurdish forms.
[[nodiscard]] QString branchEmployeePresenceLabel(const AppLocalizations &l10n, BranchEmployeePresence presence);

} // namespace corvantile
