#pragma once

#include "core/civil_date.h"
#include "core/civil_day_math.h"
#include "rules/employee_month_attendance_stats.h"
#include "rules/employee_shift_times.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

struct AttendanceListRow;

// The kind of one day in the month calendar of an employee's log.
enum class AttendanceCalendarKind { offDay, employeeOffDay, leave, future, neutral, onTime, late, absent };

// The filters of the log's day list.
enum class AttendanceLogFilter { all, present, absent, late, leave, noFace };

// One day card of the log: a day row of the month statistics and whether its records hold each type.
struct AttendanceLogDay
{
    EmployeeMonthAttendanceDayRow row;
    bool hasCheckIn = false;
    bool hasCheckOut = false;
};

// One month of an employee's log, derived from the raw records of the loaded range.
struct AttendanceLogMonth
{
    QList<AttendanceLogDay> days; // newest first
    qint64 onTimeDays = 0;
    qint64 lateDays = 0;
    qint64 absentDays = 0;
    qint64 leaveDays = 0;
    QHash<CivilDate, AttendanceCalendarKind> kinds;
    QSet<CivilDate> noFaceDays;
};

struct AttendanceLogInputs
{
    QList<AttendanceListRow> rows;
    std::optional<QDateTime> createdAt;
    QSet<QDate> leaveDates;
    CivilDate today;
    int year = 1970;
    int month = 1;
    QString workStart = u"09:00"_s;
    QString workEnd = u"17:00"_s;
    QSet<int> organizationWeekdays;
    QSet<int> employeeWeekdays;
};

[[nodiscard]] AttendanceLogMonth deriveAttendanceLogMonth(const AttendanceLogInputs &inputs);

// The days the filter keeps, in their order.
[[nodiscard]] QList<AttendanceLogDay> filterAttendanceLogDays(
    const QList<AttendanceLogDay> &days, AttendanceLogFilter filter, const QSet<CivilDate> &noFaceDays);
[[nodiscard]] QString attendanceLogEmptyFilterMessage(AttendanceLogFilter filter);

// "yyyy-MM-01" of the month; its last day, or for an overnight shift the 1st of the next month.
[[nodiscard]] QString attendanceLogMonthFrom(int year, int month);
[[nodiscard]] QString attendanceLogMonthTo(int year, int month, const QString &workStart, const QString &workEnd);
// "مارس 2026".
[[nodiscard]] QString attendanceLogMonthTitle(int year, int month);
// At least two digits: 0 → "00", 7 → "07", 123 → "123".
[[nodiscard]] QString attendanceLogCounterText(qint64 count);

// The month grid, Sunday first: blank cells before the 1st and the number of week rows.
struct MonthGridShape
{
    int leadingBlanks = 0;
    int weekRows = 0;
};
[[nodiscard]] MonthGridShape monthGridShape(int year, int month);

} // namespace corvantile
