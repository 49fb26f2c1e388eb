#include "rules/branch_attendance_average.h"

#include "core/organization_timezone.h"
#include "rules/employee_month_attendance_stats.h"

namespace corvantile {

std::optional<double> branchAttendanceAverage(const QList<EmployeeListRow> &activeEmployees,
    const QList<AttendanceListRow> &records, const QHash<QString, QSet<QDate>> &leaveDates, const CivilDate &today,
    int month, int year, const QList<int> &workingWeekdays)
{
    QHash<QString, QList<AttendanceListRow>> byEmployee;
    byEmployee.reserve(activeEmployees.size());
    for (const AttendanceListRow &record : records) {
        const QString id = record.employeeId.trimmed();
        if (!id.isEmpty())
            byEmployee[id].append(record);
    }
    const QDate lastDay = QDate(year, month, 1).addMonths(1).addDays(-1);
    const QList<AttendanceListRow> none;
    const QSet<QDate> noLeave;
    double sum = 0;
    qsizetype counted = 0;
    for (const EmployeeListRow &employee : activeEmployees) {
        if (employee.createdAt && employee.createdAt->isValid()
            && OrganizationTimezone::dateOnlyOrg(*employee.createdAt).toQDate() > lastDay)
            continue;
        const auto employeeRecords = byEmployee.constFind(employee.id);
        const auto leaves = leaveDates.constFind(employee.id);
        const EmployeeMonthAttendanceStats stats
            = computeEmployeeMonthAttendanceStats(employeeRecords == byEmployee.cend() ? none : *employeeRecords,
                employee.createdAt, leaves == leaveDates.cend() ? noLeave : *leaves, today, month, year,
                employee.effectiveWorkEndTime, employee.effectiveWorkStartTime, workingWeekdays);
        if (stats.workDays <= 0)
            continue;
        sum += double(stats.presentDays) / double(stats.workDays) * 100.0;
        ++counted;
    }
    if (counted == 0)
        return std::nullopt;
    return sum / double(counted);
}

} // namespace corvantile
