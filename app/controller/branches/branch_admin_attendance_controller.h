#pragma once

#include "rules/employee_month_attendance_stats.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The organisation's current month of a branch administrator's attendance, from his proxy employee's records.
// Owned by the attendance tab; only the load started last writes.
class BranchAdminAttendanceController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminAttendanceController)

public:
    BranchAdminAttendanceController(const QString &employeeId, const QString &workStart, QObject *parent = nullptr);
    ~BranchAdminAttendanceController() override;

    platform::Observable<bool> isLoading {true};
    platform::Observable<std::optional<QString>> errorText;
    platform::Observable<std::optional<EmployeeMonthAttendanceStats>> stats;

    [[nodiscard]] const QString &employeeId() const { return _employeeId; }
    // Present (or on leave) days over work days in whole percent, halves away from zero; 0 without work days.
    [[nodiscard]] static int ratePercent(qint64 present, qint64 workDays);
    // "حضور أو إجازة ‎7 / 9", or the text for a month without work days.
    [[nodiscard]] static QString rateText(qint64 present, qint64 workDays);

    // The records, the employee, the work times and the month's leave dates, requested together.
    QCoro::Task<> load();

private:
    QString _employeeId;
    QString _workStart;
    quint64 _generation = 0;
};

} // namespace corvantile
