/*
 * Carries one person's amounts and period for a month; it serves both as a row of the monthly
 * report and as the summary of the daily one.
 */
#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One person's financial month as the server computed it.
struct EmployeeMonthlyReportRow
{
    QString employeeId;
    QString name;
    QString role;
    QString salaryType = u"monthly"_s;
    double baseSalary = 0;
    double bonuses = 0;
    double deductions = 0;
    double previousPayout = 0;
    double paidInMonth = 0;
    double netRemaining = 0;
    QString periodStart;
    QString periodEnd;
    std::optional<QString> profileImageUrl;

    [[nodiscard]] static EmployeeMonthlyReportRow fromJson(const json::Json &obj);

    // Doubles are compared exactly, so amounts that differ by a rounding step make two rows
    // unequal.
    friend bool operator==(const EmployeeMonthlyReportRow &, const EmployeeMonthlyReportRow &) = default;
};

} // namespace corvantile
