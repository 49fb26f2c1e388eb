#include "view/employees/employee_profile_page_factory.h"

#include "view/route_placeholder_page.h"

namespace corvantile {

platform::PageBuilder employeeProfilePage(EmployeeProfileArguments arguments)
{
    return [arguments = std::move(arguments)](const QVariant &) -> QWidget * {
        auto *page
            = new RoutePlaceholderPage(QStringLiteral("EmployeeProfilePage"), {arguments.name, arguments.jobTitle});
        page->setProperty("employeeId", arguments.employeeId);
        page->setProperty("branchId", arguments.branchId);
        return page;
    };
}

} // namespace corvantile
