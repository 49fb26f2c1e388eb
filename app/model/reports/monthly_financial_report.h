#pragma once

#include "core/json_reader.h"
#include "model/reports/employee_monthly_report_row.h"

#include <QList>

namespace corvantile {

// The monthly financial summary of a branch: one row per paid person.
struct MonthlyFinancialReport
{
    qint64 year = 0;
    qint64 month = 0;
    QList<EmployeeMonthlyReportRow> rows;

    // Elements of "employees" that are not objects are skipped.
    [[nodiscard]] static MonthlyFinancialReport fromJson(const json::Json &obj);

    friend bool operator==(const MonthlyFinancialReport &, const MonthlyFinancialReport &) = default;
};

} // namespace corvantile
