/*
 * Reads one page of the employee list, passing each item to EmployeeListRow::fromApi.
 */
#include "model/employees/employees_list_result.h"

namespace corvantile {

EmployeesListResult EmployeesListResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    EmployeesListResult result;
    result.items = json::objectList<EmployeeListRow>(obj, "items", &EmployeeListRow::fromApi);
    (void)json::optNumber(obj, "page");
    (void)json::optNumber(obj, "limit");
    // The item count is the fallback, so an answer with 20 items and no total reports 20. The
    // items must therefore be read first.
    result.total = json::integer(obj, "total", result.items.size());
    result.pages = json::integer(obj, "pages", 0);
    return result;
}

} // namespace corvantile
