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

// The mean monthly attendance rate (present days over work days, in percent) of the given employees. Every employee
// counts once: one whose month holds no work day (created after it, say) counts with a rate of 0. The organisation's
// current month is counted up to orgToday, any other month whole, a later one too. None when the list is empty.
[[nodiscard]] std::optional<double> branchAttendanceAverage(const QList<EmployeeListRow> &activeEmployees,
    const QList<AttendanceListRow> &records, const QHash<QString, QSet<QDate>> &leaveDates, const CivilDate &orgToday,
    int month, int year, const QList<int> &workingWeekdays);

} // namespace corvantile
