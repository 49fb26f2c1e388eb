#pragma once

#include "controller/branch/task_board_filter.h"
#include "controller/branch/workspace.h"
#include "core/civil_date.h"
#include "core/load_state.h"
#include "model/branch/branch_task_item.h"
#include "model/employees/employee_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

// The tasks tab of the branch workspace: pages of the workspace branch's tasks, narrowed on the client by period,
// status and employee, the branch's staff for the assignee names and pictures, and the deletions. A branch picked
// in the workspace (the shown one too) or another branch empties it; answers of an older load or of another branch
// are dropped. A change to the staff told to the workspace makes the staff stale; a change to the tasks reloads a
// loaded board.
class BranchTaskBoardController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchTaskBoardController)

public:
    static constexpr int kTasksPageSize = 25;

    explicit BranchTaskBoardController(Workspace *workspace, QObject *parent = nullptr);
    ~BranchTaskBoardController() override;

    platform::Observable<QList<BranchTaskItem>> tasks;
    platform::Observable<bool> tasksLoading {false};
    platform::Observable<bool> tasksLoadingMore {false};
    platform::Observable<bool> tasksLoaded {false};
    platform::Observable<bool> tasksHasMore {true};
    // Page 1 against the server: loading until it answers, then shown (not current after a failed reload), or
    // failed with no task shown.
    platform::Observable<LoadState> tasksLoad;
    // 0 all, 1 overdue, 2 in progress, 3 completed.
    platform::Observable<int> taskFilter {0};
    // 0 the anchor day, 1 the three days ending on it, 2 its Sunday-to-Saturday week, 3 its month.
    platform::Observable<int> taskPeriod {0};
    platform::Observable<CivilDate> taskPeriodAnchorDate;
    platform::Observable<std::optional<QString>> taskEmployeeFilterId;
    // Every employee of the branch, whatever the roster's search and paging: the assignee names and pictures and
    // the employee picker. A branch switch empties it; a change to the staff makes it stale.
    platform::Observable<QList<EmployeeListRow>> branchStaff;
    platform::Observable<bool> branchStaffLoading {false};
    platform::Observable<bool> branchStaffLoaded {false};

    // Page 1 again, replacing the list when it answers; a page still on its way is dropped. Fails with the page's
    // error.
    [[nodiscard]] QCoro::Task<> refreshTasksPaging(bool silent = false);
    // The next page, unless one is on its way, paging ended or nobody is signed in. Fails with the page's error,
    // and the next call asks for the same page again.
    [[nodiscard]] QCoro::Task<> loadMoreTasksIfNeeded();
    // The tab was selected: page 1 again; never fails.
    [[nodiscard]] QCoro::Task<> refreshSelectedTab();
    // The failure view's and the not-current bar's retry.
    void retryTasks();
    // The loaded tasks of the period, status filter and employee filter, worked out again only after one of them
    // changed or the clock turned a left-out task overdue.
    [[nodiscard]] QList<BranchTaskItem> filteredTasks() const;
    // Each ignores an index outside 0..3.
    void setTaskPeriod(int index);
    void setTaskFilter(int index);
    [[nodiscard]] QCoro::Task<> pickTaskPeriodAnchorDate();
    // A blank id clears the filter; the name is for the caller's own use.
    void setTaskEmployeeFilter(const QString &employeeId, const QString &employeeName = {});
    void clearTaskEmployeeFilter();
    // That day, all statuses, the employee filter kept.
    void showDay(const CivilDate &day);
    // The overdue tasks of the anchor day.
    void showOverdueOfTheDay();
    // Asks (the scope for a series), deletes, reloads; reports by snackbar and never fails to the caller.
    [[nodiscard]] QCoro::Task<> confirmAndDeleteTask(BranchTaskItem item);
    // One occurrence, no question; fails before anything is removed.
    [[nodiscard]] QCoro::Task<> deleteTaskDirect(QString taskId);
    // Loads branchStaff unless it is loaded or loading; a failure leaves it unloaded and is not passed on.
    [[nodiscard]] QCoro::Task<> ensureBranchStaffLoaded();
    [[nodiscard]] const QHash<QString, QString> &employeeNamesById() const { return _employeeNamesById; }
    [[nodiscard]] const QHash<QString, std::optional<QString>> &employeeImagesById() const
    {
        return _employeeImagesById;
    }
    [[nodiscard]] QString branchId() const;

protected:
    void onInit() override;

private:
    // Which load an answer belongs to: a page-1 load or a branch switch takes a new generation.
    struct Ticket
    {
        quint64 generation = 0;
        QString branchId;
    };

    [[nodiscard]] Ticket _tasksTicket() const { return {_generation, branchId()}; }
    [[nodiscard]] bool _isCurrentTasks(const Ticket &ticket) const;
    // The next page appended, or page 1 replacing the list.
    [[nodiscard]] QCoro::Task<> _loadTasksPage(Ticket ticket, bool replace);
    [[nodiscard]] QCoro::Task<> _loadBranchStaff();
    void _onBranchChanged();
    void _onNotice(WorkspaceNotice notice, const QObject *sender);
    void _reset();
    void _removeTasksWhere(const std::function<bool(const BranchTaskItem &)> &match);

    QPointer<Workspace> _workspace;
    QString _loadedBranchId;
    quint64 _generation = 0;
    int _tasksPage = 1;
    QHash<QString, QString> _employeeNamesById;
    QHash<QString, std::optional<QString>> _employeeImagesById;
    // Kept across reads of filteredTasks().
    mutable TaskBoardFilter _filter;
};

} // namespace corvantile
