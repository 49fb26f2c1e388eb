/*
 * Reads one person's financial month from a JSON object.
 */
#include "model/reports/employee_monthly_report_row.h"

namespace corvantile {

EmployeeMonthlyReportRow EmployeeMonthlyReportRow::fromJson(const json::Json &obj)
{
    EmployeeMonthlyReportRow row;
    row.employeeId = json::text(obj, "employee_id");
    row.name = json::text(obj, "name");
    row.role = json::text(obj, "role");
    // The default is the value the new row already holds, so it is written once, in the header,
    // and a missing type stays "monthly".
    row.salaryType = json::text(obj, "salary_type", row.salaryType);
    row.baseSalary = json::number(obj, "base_salary");
    row.bonuses = json::number(obj, "bonuses");
    row.deductions = json::number(obj, "deductions");
    row.previousPayout = json::number(obj, "previous_payout");
    row.paidInMonth = json::number(obj, "paid_in_month");
    // Taken as sent and not derived from the amounts above.
    row.netRemaining = json::number(obj, "net_remaining");
    // The period's bounds stay text, so an unreadable date is no error here.
    row.periodStart = json::text(obj, "period_start");
    row.periodEnd = json::text(obj, "period_end");
    row.profileImageUrl = json::optText(obj, "profile_image_url");
    return row;
}

} // namespace corvantile
