#pragma once

#include "platform/route.h"

#include <QString>

namespace corvantile {

// What the employee profile is opened with; the name and job title show until the profile has loaded.
struct EmployeeProfileArguments
{
    QString employeeId;
    QString branchId;
    QString name;
    QString jobTitle;
};

// The one way to build the employee profile page, pushed directly (it has no route name).
[[nodiscard]] platform::PageBuilder employeeProfilePage(EmployeeProfileArguments arguments);

} // namespace corvantile
