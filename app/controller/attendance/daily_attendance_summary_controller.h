#pragma once

#include "core/load_state.h"

#include "controller/attendance/manager_attendance_actions_helper.h"
#include "model/attendance/attendance_summary_employee.h"
#include "model/attendance/daily_attendance_board_employee.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {
class Timer;
}

namespace corvantile {

// Today's arrivals and departures of the branch, reloaded silently every 12 seconds while the controller lives,
// with the status chips, the name search and the manager's manual add or cancel of one side's record.
// Arabic only.
class DailyAttendanceSummaryController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyAttendanceSummaryController)

public:
    static constexpr std::chrono::seconds kReloadInterval {12};
    static constexpr int kChipCount = 6;

    explicit DailyAttendanceSummaryController(QObject *parent = nullptr);
    ~DailyAttendanceSummaryController() override;

    // 0 arrival, 1 departure.
    platform::Observable<int> arrivalTab {0};
    // 0 all, 1 on time (has left), 2 absent (has not left), 3 late, 4 on leave, 5 suspended.
    platform::Observable<int> selectedChip {0};
    // True while nothing is shown and a load runs: the skeletons stand for the figures.
    platform::Observable<bool> isLoading {false};
    // A failed reload keeps the board shown, marked as not current.
    platform::Observable<LoadState> summaryLoad;
    platform::Observable<QString> searchQuery;
    platform::Observable<QList<AttendanceSummaryEmployee>> arrivalEmployees;
    platform::Observable<QList<AttendanceSummaryEmployee>> departureEmployees;
    // As the server sent it.
    platform::Observable<QString> workDate;
    platform::Observable<QString> busyEmployeeId;

    // The presence code of one side, trimmed and compared exactly.
    [[nodiscard]] static AttendancePresenceKind arrivalPresenceFromApi(const QString &code);
    [[nodiscard]] static AttendancePresenceKind departurePresenceFromApi(const QString &code);
    [[nodiscard]] static AttendanceSummaryEmployee arrivalRow(const DailyAttendanceBoardEmployee &employee);
    [[nodiscard]] static AttendanceSummaryEmployee departureRow(const DailyAttendanceBoardEmployee &employee);
    // The rows of the chip whose name, or else job title, holds the trimmed query in any letter case.
    [[nodiscard]] static QList<AttendanceSummaryEmployee> filterRows(
        const QList<AttendanceSummaryEmployee> &rows, int chip, const QString &query);

    // Whole load; a load asked for while one runs returns at once. Never fails to its caller.
    [[nodiscard]] QCoro::Task<> loadFromApi();
    void setArrivalTab(int tab);
    void setChip(int chip);
    QString setSearchQuery(const QString &text);

    [[nodiscard]] bool isDepartureTab() const { return arrivalTab.get() == 1; }
    [[nodiscard]] QList<AttendanceSummaryEmployee> filteredEmployees() const;
    [[nodiscard]] int totalHeadcount() const;
    [[nodiscard]] int presentCount() const;
    [[nodiscard]] int summaryPresent() const;
    [[nodiscard]] int summaryLate() const;
    [[nodiscard]] int summaryAbsent() const;
    [[nodiscard]] int summaryOnLeave() const;
    [[nodiscard]] int summarySuspended() const;
    [[nodiscard]] int percentRounded() const;
    [[nodiscard]] double completionRate() const;

    void onViewFullRecords();
    [[nodiscard]] QCoro::Task<> addManagerAttendance(AttendanceSummaryEmployee row, QString timeHhmm);
    [[nodiscard]] QCoro::Task<> cancelManagerAttendance(AttendanceSummaryEmployee row);

    [[nodiscard]] bool isLoadInFlight() const { return _loadInFlight; }
    [[nodiscard]] platform::Timer *reloadTimer() const { return _reloadTimer; }

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] const QList<AttendanceSummaryEmployee> &_activeList() const;
    [[nodiscard]] int _countOf(AttendancePresenceKind kind) const;
    [[nodiscard]] static std::optional<QString> _resolveBranchId();
    [[nodiscard]] QCoro::Task<> _loadOnce();
    [[nodiscard]] QCoro::Task<> _reloadAfterChange();

    BranchesApiService _branches;
    ManagerAttendanceActionsHelper _actions;
    platform::Timer *_reloadTimer = nullptr;
    bool _loadInFlight = false;
    // A change was saved while a load ran: one more silent load follows it.
    bool _reloadQueued = false;
};

} // namespace corvantile
