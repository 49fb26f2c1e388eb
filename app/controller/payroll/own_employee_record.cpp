/*
 * Finds the employee id the session stands for, trying the two sources that need no request before
 * the employee list. A blank id in either of those counts as missing.
 */
#include "controller/payroll/own_employee_record.h"

#include "controller/attendance/own_employee_state.h"
#include "core/user_roles.h"
#include "service_layer/employees_api_service.h"

using namespace Qt::StringLiterals;

namespace corvantile {

bool isEmployeeSessionRole(const QString &role)
{
    // The removal is case-sensitive, so lower-casing comes first.
    return roles::isEmployee(role.trimmed().toLower().remove(u"userrole."_s));
}

QCoro::Task<std::optional<QString>> findOwnEmployeeId(MeProfile profile)
{
    const QString own = profile.employeeId.value_or(QString()).trimmed();
    if (!own.isEmpty())
        co_return own;
    const QString fromHome = OwnEmployeeState::instance().employeeId.value_or(QString()).trimmed();
    if (!fromHome.isEmpty())
        co_return fromHome;
    // Other roles stop here, since the first listed employee need not be the user.
    if (!isEmployeeSessionRole(profile.role))
        co_return std::nullopt;
    const EmployeesListResult first = co_await EmployeesApiService().fetchEmployees();
    if (first.items.isEmpty())
        co_return std::nullopt;
    co_return first.items.constFirst().id.trimmed();
}

} // namespace corvantile
