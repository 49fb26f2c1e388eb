#pragma once

#include "model/employees/employee_list_row.h"

#include <QList>

namespace corvantile {

// One page of employees, or all pages joined by the all-pages loop.
struct EmployeesListResult
{
    QList<EmployeeListRow> items;
    qint64 total = 0;
    qint64 pages = 0;

    // A paged answer: "items" (objects only), "page" and "limit" checked as numbers, "total" (missing gives the
    // number of items), "pages" (missing gives 0).
    [[nodiscard]] static EmployeesListResult fromApi(const json::Json &obj);
};

} // namespace corvantile
