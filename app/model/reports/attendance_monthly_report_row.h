#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee's line of the monthly attendance summary. The last three fields are never written to a file: they
// open the employee's detail report.
struct AttendanceMonthlyReportRow
{
    QString employeeId;
    QString name;
    QString jobTitle;
    double ratePercent = 0; // 0 to 100
    qint64 presentDays = 0;
    qint64 onTimeDays = 0;
    qint64 lateDays = 0;
    qint64 absentDays = 0;
    qint64 leaveDays = 0;
    qint64 workDays = 0;
    std::optional<QString> profileImageUrl;
    std::optional<QDateTime> createdAt;
    QString workStart = u"09:00"_s;

    friend bool operator==(const AttendanceMonthlyReportRow &, const AttendanceMonthlyReportRow &) = default;
};

} // namespace corvantile
