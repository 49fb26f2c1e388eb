#pragma once

#include "core/load_state.h"
#include "model/attendance/attendance_list_row.h"
#include "model/attendance/visit_location.h"
#include "model/fingerprint/instant_fingerprint_assignment_row.h"
#include "model/tasks/task_list_row.h"
#include "service_layer/attendance_gps.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace platform {
class Timer;
class Worker;
} // namespace platform

namespace corvantile {

using namespace Qt::StringLiterals;

struct CivilDate;

enum class EmployeeTodayAttendanceUi { awaitingCheckIn, awaitingCheckOut, completedToday, delegateOnDuty };

enum class EmployeeWorkSitePresence { idle, checking, inside, outside, noGps, noGeofence, error };

// The signed-in employee's day: own record, shift, today's records, worked time, the check-out countdown, open
// tasks, unread notifications, a pending instant-fingerprint request, the work-site presence and the own check-in
// and check-out. Lives as long as the employee home route.
class EmployeeHomeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeHomeController)

public:
    static constexpr std::chrono::milliseconds kPresenceInterval {300'000};
    static constexpr std::chrono::milliseconds kCheckoutTickInterval {1000};
    static constexpr std::chrono::milliseconds kTerminalRefreshInterval {3000};
    static constexpr std::chrono::milliseconds kInstantFingerprintPollInterval {15'000};

    // The route argument: a map whose "tab" is an integer 0..2 selects that tab.
    explicit EmployeeHomeController(QVariant routeArgument = {}, QObject *parent = nullptr);
    ~EmployeeHomeController() override;

    platform::Observable<bool> profileLoaded {false};
    platform::Observable<bool> tasksLoaded {false};
    platform::Observable<bool> notificationsLoaded {false};
    // The home's record, open tasks and unread count against the server: a refresh keeps those shown until it
    // answers and through its failure (marked as not current); with none shown yet the failure has its retry.
    platform::Observable<LoadState> homeLoad;
    platform::Observable<bool> attendanceCardReady {false};
    platform::Observable<QString> employeeName {u"—"_s};
    platform::Observable<QString> greeting;
    platform::Observable<int> openTasksCount {0};
    platform::Observable<int> unreadNotificationsCount {0};
    platform::Observable<bool> nextIsCheckIn {true};
    platform::Observable<EmployeeTodayAttendanceUi> todayAttendanceUi {EmployeeTodayAttendanceUi::awaitingCheckIn};
    platform::Observable<QString> workedDurationLabel {u"—"_s};
    platform::Observable<bool> submittingAttendance {false};
    platform::Observable<bool> faceRegistered {false};
    platform::Observable<bool> isDelegate {false};
    platform::Observable<bool> showMobileAttendanceCard {true};
    platform::Observable<bool> delegateRequiresVisitSite {false};
    platform::Observable<QString> delegateVisitTaskId;
    platform::Observable<EmployeeWorkSitePresence> workSitePresence {EmployeeWorkSitePresence::idle};
    platform::Observable<QString> workStartTime {u"09:00"_s};
    platform::Observable<QString> workEndTime {u"17:00"_s};
    platform::Observable<bool> checkoutDue {false};
    platform::Observable<QString> checkoutRemainingLabel;
    platform::Observable<std::optional<InstantFingerprintAssignmentRow>> pendingInstantFingerprint;
    // 0 dashboard, 1 tasks, 2 account.
    platform::Observable<int> navIndex {0};

    std::optional<QString> employeeId;
    std::optional<QString> branchId;
    std::optional<double> branchLat;
    std::optional<double> branchLng;
    std::optional<double> branchRadiusMeters;
    QList<std::pair<VisitLocation, QString>> visitStops;
    std::optional<QDateTime> checkInAt;

    QCoro::Task<> refreshDashboard();
    QCoro::Task<> refreshAttendanceOnly();
    QCoro::Task<> refreshAttendancePolicyFromServer();
    QCoro::Task<> refreshDelegateVisitRequirement(bool refreshGps = true);
    // The open tasks count again, after one of the employee's tasks changed; a failed fetch keeps the count.
    QCoro::Task<> refreshOpenTasksCount();
    QCoro::Task<> refreshPendingInstantFingerprint();
    QCoro::Task<> refreshUnreadNotificationsOnly();
    void applyUnreadNotificationsCount(qint64 count);
    void setNavIndex(int index);
    QCoro::Task<> openInstantFingerprintVerify();
    [[nodiscard]] static QString formatWorkedDuration(const QDateTime &from, const QDateTime &to);

    // Work-site presence and the own check-in and check-out.
    QCoro::Task<> updateWorkSitePresence(bool forceFreshGps = false);
    QCoro::Task<> confirmAtWorkSite();
    void noteLastKnownGps(double latitude, double longitude);
    QCoro::Task<> submitAttendance();
    QCoro::Task<> openDelegateVisitAttendance();

    // The organisation date the home's records belong to: the work date of the shift running now (an overnight
    // shift keeps its evening's date until its end plus the month statistics' grace).
    [[nodiscard]] CivilDate homeWorkDate() const;
    [[nodiscard]] static QString formatRemain(std::chrono::seconds remaining);

    [[nodiscard]] bool isPresenceTimerActive() const;
    [[nodiscard]] bool isCheckoutTickerActive() const;
    [[nodiscard]] bool isTerminalRefreshTimerActive() const;
    [[nodiscard]] bool isInstantFingerprintPollActive() const;

Q_SIGNALS:
    void dashboardRefreshed();

protected:
    void onInit() override;
    void onClose() override;

private:
    // Keeps the first failure of the refresh running, for the not-current mark; the technical text goes to the log.
    void _noteFailure(const std::exception &error);
    // The terminal day's poll: the attendance policy, then today's records.
    [[nodiscard]] QCoro::Task<> _refreshTerminalDay();
    void _updateGreeting();
    // The own record's id, told to the employee's other screens too.
    void _setEmployeeId(std::optional<QString> id);
    [[nodiscard]] QCoro::Task<> _refreshEmployeePart();
    [[nodiscard]] QCoro::Task<> _refreshTasksPart();
    [[nodiscard]] QCoro::Task<> _refreshNotificationsPart();
    [[nodiscard]] QCoro::Task<QList<TaskListRow>> _fetchEmployeeTasksForHome() const;
    [[nodiscard]] QCoro::Task<QList<AttendanceListRow>> _fetchTodayAttendance() const;
    void _applyAttendanceRows(const QList<AttendanceListRow> &rows);
    void _recomputeDelegateRequiresVisitSite(const QList<TaskListRow> &tasks);
    void _refreshCheckoutUi();
    void _restartCheckoutTicker();
    void _ensureInstantFingerprintPollTimer();
    [[nodiscard]] QCoro::Task<> _refreshBranchGeofenceCache();
    [[nodiscard]] QCoro::Task<GpsPair> _coordsForAttendanceSubmission();
    [[nodiscard]] bool _locationAllowsAttendance() const;
    // Inside or outside the work site (a visit stop, else the branch's fence) at a complete position; none when
    // the branch has no fence any more.
    [[nodiscard]] std::optional<EmployeeWorkSitePresence> _presenceAt(const GpsPair &position);
    [[nodiscard]] QCoro::Task<> _submitChecked(QString attendanceType);
    void _startPresenceCheck();
    [[nodiscard]] bool _isVisitMode() const;

    QVariant _routeArgument;
    platform::Timer *_presenceTimer = nullptr;
    platform::Timer *_checkoutTicker = nullptr;
    platform::Timer *_terminalRefreshTimer = nullptr;
    platform::Timer *_instantFingerprintPollTimer = nullptr;
    bool _presenceTimerStarted = false;
    bool _terminalRefreshTimerStarted = false;
    QPointer<platform::Worker> _nextIsCheckInWorker;
    QPointer<platform::Worker> _navIndexWorker;
    QPointer<platform::Worker> _localeWorker;
    // Every fetch of today's records takes the next number; an answer older than the one applied is dropped.
    quint64 _attendanceGeneration = 0;
    QString _refreshFailure;
    // The newest dashboard refresh: an older one that ends later leaves the load state to it.
    quint64 _dashboardTicket = 0;
    quint64 _appliedAttendanceGeneration = 0;
};

} // namespace corvantile
