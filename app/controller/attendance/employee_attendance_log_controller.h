#pragma once

#include "core/load_state.h"

#include "controller/attendance/manager_attendance_actions_helper.h"
#include "rules/employee_attendance_log_days.h"
#include "rules/manager_attendance_log_helpers.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Who the month log is of, as its opener passes it.
struct EmployeeAttendanceLogSubject
{
    QString employeeId;
    QString name;
    QString role;
    std::optional<QDateTime> employeeCreatedAtUtc;
    std::optional<QString> effectiveWorkStartTime;
    std::optional<QString> profileImageUrl;
};

// One employee's month of attendance as a manager sees it: the load of the shown month, its days, counters and
// calendar, the filter, the month navigation and the day corrections. Owned by its page (no binding).
class EmployeeAttendanceLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceLogController)

public:
    explicit EmployeeAttendanceLogController(EmployeeAttendanceLogSubject subject, QObject *parent = nullptr);
    ~EmployeeAttendanceLogController() override;

    [[nodiscard]] const EmployeeAttendanceLogSubject &subject() const { return _subject; }
    // The opener's work start, 09:00 when it gave none.
    [[nodiscard]] QString workStartHhmm() const;

    platform::Observable<bool> loading {true};
    // A failed reload of the shown month keeps it, marked as not current; another month starts from loading.
    platform::Observable<LoadState> monthLoad;
    platform::Observable<int> year;
    platform::Observable<int> month;
    platform::Observable<AttendanceLogFilter> filter {AttendanceLogFilter::all};
    platform::Observable<int> loadTick {0}; // bumps whenever the loaded month changes
    platform::Observable<std::optional<QString>> busyKey;
    platform::Observable<std::optional<QString>> photoUrl;

    [[nodiscard]] const AttendanceLogMonth &logMonth() const { return _month; }
    [[nodiscard]] QString workEnd() const { return _workEnd; }
    [[nodiscard]] bool isDelegate() const { return _delegate; }
    [[nodiscard]] QList<AttendanceLogDay> filteredDays() const;
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool canGoToNextMonth() const;
    // Stored role "org_admin" or "branch_admin"; only hides controls, the server decides.
    [[nodiscard]] static bool isManager();
    [[nodiscard]] std::optional<ManagerDayAttendanceContext> managerDayContext(const AttendanceLogDay &day) const;

    [[nodiscard]] QCoro::Task<> loadData();
    void shiftMonth(int delta);
    // The date dialog's range and start for the month pick.
    [[nodiscard]] QDate pickFirstDate() const;
    [[nodiscard]] QDate pickInitialDate() const;
    [[nodiscard]] QDate pickLastDate() const;
    void showMonthOf(QDate date);
    [[nodiscard]] QCoro::Task<> managerAdd(QString workDate, QString type, QString hhmm);
    [[nodiscard]] QCoro::Task<> managerCancel(QString workDate, QString type);

    // The first load, and the header photo when the opener gave none.
    void start();

private:
    [[nodiscard]] QCoro::Task<> _tryFetchProfileImage();
    void _clearDerived();

    EmployeeAttendanceLogSubject _subject;
    ManagerAttendanceActionsHelper _actions;
    AttendanceLogMonth _month;
    QString _workEnd = u"17:00"_s;
    bool _delegate = false;
    quint64 _generation = 0;
    // The year and month of the days shown.
    std::pair<int, int> _shownMonth;
};

} // namespace corvantile
