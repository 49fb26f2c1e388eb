/*
 * Defers making the employee profile page: the builder owns the arguments and makes a new page
 * from them on each call, ignoring the QVariant.
 */
#include "view/employees/employee_profile_page_factory.h"

#include "view/employees/employee_profile_page.h"

namespace corvantile {

platform::PageBuilder employeeProfilePage(EmployeeProfileArguments arguments)
{
    return [arguments = std::move(arguments)](const QVariant &) -> QWidget * {
        return new EmployeeProfilePage(
            EmployeeProfileSubject {arguments.employeeId, arguments.branchId, arguments.name, arguments.jobTitle});
    };
}

} // namespace corvantile
