/*
 * Averages the monthly attendance rates of a list of employees. The records are grouped by
 * employee, the month statistics are computed per employee, and the resulting rates are summed and
 * divided by the size of the list.
 */
#include "rules/branch_attendance_average.h"

#include "core/civil_day_math.h"
#include "rules/employee_month_attendance_stats.h"

namespace corvantile {

namespace {

CivilDate countedToday(const CivilDate &orgToday, int month, int year)
{
    if (orgToday.year == year && orgToday.month == month)
        return orgToday;
    // Passing the last day of another month as today makes the statistics count that month to its
    // end.
    return CivilDate {year, month, civil::daysInMonth(year, month)};
}

} // namespace

std::optional<double> branchAttendanceAverage(const QList<EmployeeListRow> &activeEmployees,
    const QList<AttendanceListRow> &records, const QHash<QString, QSet<QDate>> &leaveDates, const CivilDate &orgToday,
    int month, int year, const QList<int> &workingWeekdays)
{
    if (activeEmployees.isEmpty())
        return std::nullopt;
    QHash<QString, QList<AttendanceListRow>> byEmployee;
    byEmployee.reserve(activeEmployees.size());
    for (const AttendanceListRow &record : records) {
        const QString id = record.employeeId.trimmed();
        // Records with a blank employee id belong to nobody and are left out.
        if (!id.isEmpty())
            byEmployee[id].append(record);
    }
    const CivilDate today = countedToday(orgToday, month, year);
    double sum = 0;
    for (const EmployeeListRow &employee : activeEmployees) {
        const EmployeeMonthAttendanceStats stats = computeEmployeeMonthAttendanceStats(byEmployee.value(employee.id),
            employee.createdAt, leaveDates.value(employee.id), today, month, year, employee.effectiveWorkEndTime,
            employee.effectiveWorkStartTime, workingWeekdays);
        if (stats.workDays > 0)
            sum += double(stats.presentDays) / double(stats.workDays) * 100.0;
    }
    // The divisor is the whole list: rates of 100 and 50 and one employee without work days give
    // 50.
    return sum / double(activeEmployees.size());
}

} // namespace corvantile
