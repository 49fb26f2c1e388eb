#pragma once

#include "core/civil_date.h"
#include "model/attendance/attendance_list_row.h"
#include "model/employees/employee_list_row.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantile {

// The mean monthly attendance rate (present days over work days, in percent) of the given employees. Left out of
// the mean: employees created after the month and employees whose counted range holds no work day (a month that
// has not begun on today counts nothing). None when nobody is left.
[[nodiscard]] std::optional<double> branchAttendanceAverage(const QList<EmployeeListRow> &activeEmployees,
    const QList<AttendanceListRow> &records, const QHash<QString, QSet<QDate>> &leaveDates, const CivilDate &today,
    int month, int year, const QList<int> &workingWeekdays);

} // namespace corvantile
