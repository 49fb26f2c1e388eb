#pragma once

#include "model/attendance/attendance_list_row.h"
#include "model/employees/employee_list_row.h"
#include "model/settings/organization_work_times.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What a branch's month of attendance is counted from.
struct BranchMonthAttendance
{
    QList<EmployeeListRow> activeEmployees;
    QList<AttendanceListRow> records;
    QList<int> workingWeekdays;

    // The organisation's working weekdays; Sunday to Thursday when they are unknown or none.
    [[nodiscard]] static QList<int> weekdaysOf(const std::optional<OrganizationWorkTimes> &workTimes);
    // The active employees of the branch (of every branch without one), their records from the first to the last
    // day, and the working weekdays; the three requests run together. Throws when the employees or the records
    // fail; the weekdays fall back on their own. The records' pages go a few at a time; progress(read, total)
    // follows them.
    [[nodiscard]] static QCoro::Task<BranchMonthAttendance> fetch(
        std::optional<QString> branchId, QString from, QString to, std::function<void(qint64, qint64)> progress = {});
};

} // namespace corvantile
