/*
 * Reads a month's financial report from JSON, with one row for each object in the employee list.
 */
#include "model/reports/monthly_financial_report.h"

namespace corvantile {

MonthlyFinancialReport MonthlyFinancialReport::fromJson(const json::Json &obj)
{
    json::requireObject(obj);
    MonthlyFinancialReport report;
    report.year = json::integer(obj, "year");
    report.month = json::integer(obj, "month");
    // A missing list, or one that is not an array, gives a report without rows.
    if (const json::Json *employees = json::find(obj, "employees"); employees && employees->is_array()) {
        for (const json::Json &element : *employees) {
            if (element.is_object())
                report.rows.append(EmployeeMonthlyReportRow::fromJson(element));
        }
    }
    return report;
}

} // namespace corvantile
