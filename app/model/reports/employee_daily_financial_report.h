#pragma once

#include "core/json_reader.h"
#include "model/reports/daily_financial_report_row.h"
#include "model/reports/employee_monthly_report_row.h"

#include <QList>
#include <QString>

namespace corvantile {

// The month of one person, day by day, with the person's month summary.
struct EmployeeDailyFinancialReport
{
    qint64 year = 0;
    qint64 month = 0;
    QString employeeId;
    QString name;
    EmployeeMonthlyReportRow summary;
    QList<DailyFinancialReportRow> days;

    // A "summary" that is not an object gives the empty row; elements of "days" that are not objects are skipped.
    [[nodiscard]] static EmployeeDailyFinancialReport fromJson(const json::Json &obj);

    friend bool operator==(const EmployeeDailyFinancialReport &, const EmployeeDailyFinancialReport &) = default;
};

} // namespace corvantile
