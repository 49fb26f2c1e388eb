/*
 * Copies one day of a financial month from JSON, taking the amounts as sent without checking the
 * day's net against them.
 */
#include "model/reports/daily_financial_report_row.h"

namespace corvantile {

DailyFinancialReportRow DailyFinancialReportRow::fromJson(const json::Json &obj)
{
    DailyFinancialReportRow row;
    row.date = json::text(obj, "date");
    // The row's initial value is the default, so a missing status stays "absent".
    row.attendanceStatus = json::text(obj, "attendance_status", row.attendanceStatus);
    row.baseAmount = json::number(obj, "base_amount");
    row.bonuses = json::number(obj, "bonuses");
    row.deductions = json::number(obj, "deductions");
    row.paid = json::number(obj, "paid");
    row.dayNet = json::number(obj, "day_net");
    row.notes = json::optText(obj, "notes");
    return row;
}

} // namespace corvantile
