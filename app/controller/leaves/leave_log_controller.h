#pragma once

#include "core/load_state.h"
#include "model/leaves/leave_log_entry.h"
#include "model/leaves/leave_picked_employee.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace corvantile {

enum class LeaveLogStatusFilter { all, approved, rejected, cancelled };

// How many of the loaded entries have each status.
struct LeaveLogCounts
{
    qsizetype approved = 0;
    qsizetype rejected = 0;
    qsizetype cancelled = 0;

    friend bool operator==(const LeaveLogCounts &, const LeaveLogCounts &) = default;
};

// The leave log of one person or of the whole leave directory over three calendar years: granted periods and
// rejected or cancelled requests, newest first. Owned by its page. Loads are numbered: only the latest one writes
// the entries and ends the loading state. The day and status filters work on the loaded entries only.
class LeaveLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogController)

public:
    // Leave period lists of the whole directory are fetched this many at a time.
    static constexpr int kMaxPeriodRequestsInFlight = 12;

    explicit LeaveLogController(std::optional<LeavePickedEmployee> employee = {}, QObject *parent = nullptr);
    ~LeaveLogController() override;

    // A person when both id and name are given, trimmed; a blank role reads "—".
    [[nodiscard]] static std::optional<LeavePickedEmployee> employeeFromArguments(
        const std::optional<QString> &id, const std::optional<QString> &name, const std::optional<QString> &role);
    // 1 January of last year to 31 December of next year, the organisation's years.
    [[nodiscard]] static std::pair<QDate, QDate> window();
    // Periods then requests, newest first by creation time; for everybody equal times go by name. Stable.
    static void sortEntries(QList<LeaveLogEntry> &entries, bool everybody);
    [[nodiscard]] static QList<LeaveLogEntry> filterEntries(
        const QList<LeaveLogEntry> &entries, const std::optional<QDate> &day, LeaveLogStatusFilter status);
    // The stored role is "org_admin" or "branch_admin".
    [[nodiscard]] static bool canManageLeaves();

    platform::Observable<std::optional<LeavePickedEmployee>> selectedEmployee;
    platform::Observable<std::optional<QDate>> selectedDay;
    platform::Observable<LeaveLogStatusFilter> statusFilter {LeaveLogStatusFilter::all};
    platform::Observable<QList<LeaveLogEntry>> entries;
    platform::Observable<bool> loading {false};
    // The employees whose periods could not be read; a load that failed as a whole is told by listLoad.
    platform::Observable<std::optional<QString>> error;
    // The entries against the server: a failed reload of the same person (or everybody) keeps them, marked as not
    // current; with none of them shown the failure has its retry.
    platform::Observable<LoadState> listLoad;
    // The entries that pass the day and status filters, worked out once for each change of the three.
    platform::Observable<QList<LeaveLogEntry>> shownEntries;
    platform::Observable<LeaveLogCounts> counts;

    [[nodiscard]] QList<LeaveLogEntry> filteredEntries() const { return shownEntries.get(); }

    [[nodiscard]] QCoro::Task<> reload();
    [[nodiscard]] QCoro::Task<> pickEmployee();
    [[nodiscard]] QCoro::Task<> pickDay();
    // Back to everybody; the reload runs on its own.
    void showEverybody();

private:
    void _refilter();
    void _recount();

    struct Loaded
    {
        QList<LeaveLogEntry> entries;
        // "name: message" of every person whose periods failed to load.
        QStringList failures;
    };

    [[nodiscard]] QCoro::Task<Loaded> _loadEmployee(LeavePickedEmployee employee);
    [[nodiscard]] QCoro::Task<Loaded> _loadEverybody();
    [[nodiscard]] static QCoro::Task<QList<LeaveLogEntry>> _fetchRejectedAndCancelled(
        QString branchId, QString employeeId, QDate from, QDate to);

    quint64 _generation = 0;
    // Whose entries are shown: an employee's id, empty for everybody.
    QString _shownFor;
};

} // namespace corvantile
