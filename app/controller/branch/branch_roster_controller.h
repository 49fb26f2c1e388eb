#pragma once

#include "controller/branch/workspace.h"
#include "core/civil_date.h"
#include "core/load_state.h"
#include "model/branch/branch_employee_item.h"
#include "model/branch/branch_employee_presence_item.h"
#include "model/branches/branch_item.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace platform {
class Timer;
} // namespace platform

namespace corvantile {

// The employees tab of the branch workspace: the roster of the workspace's branch, paged and searched on the server,
// narrowed by presence on the client, with the presence of an anchor day and the row actions. A branch picked in
// the workspace (the shown one too) or another branch empties it; answers of an older load or of another branch
// are dropped. It reloads when another screen tells the workspace the employees changed, and tells it when a row
// action changed them.
class BranchRosterController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchRosterController)

public:
    static constexpr std::chrono::milliseconds kEmployeeSearchDebounce {350};
    static constexpr std::chrono::milliseconds kEmployeesScrollIdle {450};
    static constexpr int kEmployeeFilterCount = 6;

    using RosterPresenceMap = QHash<QString, BranchEmployeePresenceItem>;

    explicit BranchRosterController(Workspace *workspace, QObject *parent = nullptr);
    ~BranchRosterController() override;

    platform::Observable<QList<BranchEmployeeItem>> employees;
    // employees narrowed by employeeFilterIndex: 0 all, else the presence at position index − 1.
    platform::Observable<QList<BranchEmployeeItem>> filteredEmployees;
    platform::Observable<int> employeeFilterIndex {0};
    platform::Observable<QString> employeeSearchQuery;
    platform::Observable<CivilDate> employeeAttendanceAnchorDate;
    platform::Observable<bool> employeesLoading {false};
    platform::Observable<bool> employeesLoadingMore {false};
    platform::Observable<bool> employeesLoadedOnce {false};
    platform::Observable<bool> employeesHasMore {true};
    // Page 1 against the server: loading until it answers, then shown (not current after a failed reload), or
    // failed with no rows shown.
    platform::Observable<LoadState> rosterLoad;

    // Page 1 again; the rows shown stay until it answers. Fails with the page's error.
    [[nodiscard]] QCoro::Task<> refreshEmployeesPaging(bool silent = false);
    // One page: page 1 replacing the rows, or the next one appended. Fails with the request's error.
    [[nodiscard]] QCoro::Task<> loadMoreEmployeesIfNeeded(bool replace = false);
    [[nodiscard]] QCoro::Task<> ensureEmployeesLoaded();
    // The tab was selected: page 1 again, then the anchor day's presence; never fails.
    [[nodiscard]] QCoro::Task<> refreshSelectedTab();
    // The failure view's and the not-current bar's retry.
    void retryRoster();
    // A silent page-1 reload once the roster was loaded; after an edit elsewhere.
    [[nodiscard]] QCoro::Task<> notifyEmployeesListChanged();
    // Presence of the loaded rows on the anchor day; never fails.
    [[nodiscard]] QCoro::Task<> refreshEmployeesAttendanceForAnchorDate();
    // Presence by employee id for the loaded rows: applied at once, or held while the list scrolls. Public for
    // the benchmark that drives it.
    void _applyRosterPresencePatchOrDefer(RosterPresenceMap map);
    void setEmployeeFilter(int index);
    void setEmployeeSearchQuery(const QString &text);
    // The rows of one presence (a filter index) for every search.
    void showOnly(int filterIndex);
    [[nodiscard]] QCoro::Task<> pickEmployeeAttendanceAnchorDate();
    void notifyEmployeesScrollNearEnd();
    void notifyEmployeesTabScrollActivity();
    [[nodiscard]] bool isEmployeesTabScrolling() const { return _employeesTabScrolling; }
    [[nodiscard]] const QHash<QString, QString> &employeeNamesById() const { return _employeeNamesById; }
    // Row actions; each reports by snackbar.
    [[nodiscard]] QCoro::Task<> setEmployeeActiveState(bool active, BranchEmployeeItem item);
    [[nodiscard]] QCoro::Task<> deleteEmployeeWithConfirm(BranchEmployeeItem item);
    [[nodiscard]] QCoro::Task<> transferEmployeeWithBranchPicker(BranchEmployeeItem item);
    // "yyyy-MM-dd" of the anchor day.
    [[nodiscard]] QString employeeAnchorYmd() const;
    [[nodiscard]] QString branchId() const;

Q_SIGNALS:
    // A presence patch wrote these rows of filteredEmployees, each keeping its id; sent before filteredEmployees
    // tells its change, so that a view can follow those rows instead of comparing the whole list.
    void filteredEmployeesRowsReplaced(const QList<qsizetype> &rows);

protected:
    void onInit() override;
    void onClose() override;

private:
    // Which roster load an answer belongs to: a page-1 load or a branch switch takes a new generation.
    struct Ticket
    {
        quint64 generation = 0;
        QString branchId;
    };
    // A row of employees and the item a presence patch puts there.
    struct PatchedRow
    {
        qsizetype row = 0;
        BranchEmployeeItem item;
    };

    [[nodiscard]] Ticket _rosterTicket() const { return {_generation, branchId()}; }
    [[nodiscard]] bool _isCurrentRoster(const Ticket &ticket) const;
    [[nodiscard]] QCoro::Task<bool> _loadEmployeesPage(bool replace, Ticket ticket);
    [[nodiscard]] QCoro::Task<> _reloadEmployeesForCurrentSearch();
    [[nodiscard]] QCoro::Task<> _loadFirstPage(Ticket ticket);
    [[nodiscard]] QCoro::Task<> _presenceFallback(Ticket ticket, CivilDate day);
    [[nodiscard]] QCoro::Task<QList<BranchItem>> _transferTargets(QString origin);
    [[nodiscard]] QCoro::Task<> _afterRowChange();
    void _onBranchChanged();
    void _onNotice(WorkspaceNotice notice, const QObject *sender);
    void _reset();
    void _refreshFilteredEmployees();
    void _syncFilteredEmployeesAfterPresencePatch(const QList<qsizetype> &rows);
    void _applyRosterPresencePatch(const RosterPresenceMap &map);
    void _patchEmployeesPresenceFallback(const QHash<QString, QDateTime> &checkIns, const QSet<QString> &onLeave);
    void _commitPresencePatch(QList<PatchedRow> patched);
    [[nodiscard]] static QCoro::Task<> _moveEmployee(
        QPointer<BranchRosterController> self, QString employeeId, QString origin, BranchItem target);
    void _onEmployeesTabScrollIdle();
    void _removeEmployeeLocally(const QString &id);

    QPointer<Workspace> _workspace;
    QString _loadedBranchId;
    quint64 _generation = 0;
    int _employeesNextPage = 1;
    bool _employeesNearEndBusy = false;
    bool _employeesTabScrolling = false;
    bool _employeesPresencePatchPending = false;
    std::optional<RosterPresenceMap> _deferredRosterPresencePatch;
    platform::Timer *_employeeSearchDebounce = nullptr;
    platform::Timer *_employeesScrollIdleTimer = nullptr;
    QHash<QString, QString> _employeeNamesById;
};

} // namespace corvantile
