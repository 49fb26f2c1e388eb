#pragma once

#include "model/attendance/attendance_list_row.h"
#include "rules/employee_month_attendance_stats.h"
#include "rules/manager_attendance_log_helpers.h"

#include "controller/attendance/manager_attendance_actions_helper.h"

#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// What the attendance tab is built with; a change of the last three reloads it.
struct EmployeeProfileAttendanceInputs
{
    QString employeeId;
    QString name;
    QString jobTitle;
    std::optional<QDateTime> createdAt;
    QString workStart = u"09:00"_s; // the record's effective work start
    std::optional<QString> profileImageUrl;
};

struct EmployeeProfileAttendanceState
{
    bool loading = true;
    std::optional<QString> error;
    std::optional<EmployeeMonthAttendanceStats> stats;
    bool delegate = false;
    QList<AttendanceListRow> rows;
    QString workStart = u"09:00"_s;
    QString workEnd = u"17:00"_s;
    // The employee-day whose correction runs: "2026-05-10:check_in".
    std::optional<QString> busyKey;
};

// The attendance tab of the employee profile: this organisation month's records, leave dates and working weekdays
// as month statistics, and the manager's day corrections. Only the latest load writes.
class EmployeeProfileAttendanceController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileAttendanceController)

public:
    static constexpr qsizetype kRecentCount = 3;

    explicit EmployeeProfileAttendanceController(EmployeeProfileAttendanceInputs inputs, QObject *parent = nullptr);
    ~EmployeeProfileAttendanceController() override;

    [[nodiscard]] const EmployeeProfileAttendanceInputs &inputs() const { return _inputs; }
    // New inputs from the profile; true when the creation instant, the work start or the image changed and a load
    // was started.
    bool setInputs(EmployeeProfileAttendanceInputs inputs);

    [[nodiscard]] QCoro::Task<> load();
    // The correction menu's context of a day row; none unless the stored role is a manager's.
    [[nodiscard]] std::optional<ManagerDayAttendanceContext> managerDayContext(
        const EmployeeMonthAttendanceDayRow &row) const;
    [[nodiscard]] QCoro::Task<> managerAdd(QString day, QString type, QString time);
    [[nodiscard]] QCoro::Task<> managerCancel(QString day, QString type);

    platform::Observable<EmployeeProfileAttendanceState> state;

private:
    [[nodiscard]] std::pair<bool, bool> _dayCheckFlags(const CivilDate &date) const;
    [[nodiscard]] QCoro::Task<> _correct(QString day, QString type, std::optional<QString> time);

    EmployeeProfileAttendanceInputs _inputs;
    ManagerAttendanceActionsHelper _actions;
    quint64 _ticket = 0;
};

} // namespace corvantile
