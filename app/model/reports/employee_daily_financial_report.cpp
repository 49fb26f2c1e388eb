/*
 * Assembles one person's monthly report from nested JSON, handing the summary and each day to the
 * row types that read them.
 */
#include "model/reports/employee_daily_financial_report.h"

namespace corvantile {

EmployeeDailyFinancialReport EmployeeDailyFinancialReport::fromJson(const json::Json &obj)
{
    // Only the outer value must be an object; a "summary" or "days" of the wrong type just leaves
    // that part empty.
    json::requireObject(obj);
    EmployeeDailyFinancialReport report;
    report.year = json::integer(obj, "year");
    report.month = json::integer(obj, "month");
    report.employeeId = json::text(obj, "employee_id");
    report.name = json::text(obj, "name");
    if (const json::Json *summary = json::find(obj, "summary"); summary && summary->is_object())
        report.summary = EmployeeMonthlyReportRow::fromJson(*summary);
    // Days keep the order received and are not checked against the year and month above.
    if (const json::Json *days = json::find(obj, "days"); days && days->is_array()) {
        for (const json::Json &element : *days) {
            if (element.is_object())
                report.days.append(DailyFinancialReportRow::fromJson(element));
        }
    }
    return report;
}

} // namespace corvantile
