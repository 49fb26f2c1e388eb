#pragma once

#include "model/account/me_profile.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The role trimmed, lower-cased and without "userrole." is "employee".
[[nodiscard]] bool isEmployeeSessionRole(const QString &role);

// The signed-in user's own employee record: the profile's employee id, else the employee home's, else for the
// role "employee" the first row of "/employees" (the server lists that employee alone). None when there is no
// record; an id found blank is given as "". Failures of the employee list are thrown.
[[nodiscard]] QCoro::Task<std::optional<QString>> findOwnEmployeeId(MeProfile profile);

} // namespace corvantile
