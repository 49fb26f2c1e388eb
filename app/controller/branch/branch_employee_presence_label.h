#pragma once

#include "model/branch/branch_employee_item.h"

#include <QString>

namespace corvantile {

// "حاضر", "غائب", "متأخر", "مجاز", "معلق" and their Kurdish forms.
[[nodiscard]] QString branchEmployeePresenceLabel(BranchEmployeePresence presence);

} // namespace corvantile
