#pragma once

#include "core/civil_date.h"
#include "model/branches/branch_item.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

// What one screen tells the others it changed, so that their figures and lists can reload.
// branchChanged: the branch's own settings (such as its attendance modes).
enum class WorkspaceNotice {
    employeesChanged,
    tasksChanged,
    financeChanged,
    attendanceChanged,
    leaveRequestsChanged,
    branchChanged
};

// The open branch workspace as the other screens see it: the branch it shows and the others it may switch to, its
// pending-leave marker, and the notices screens send and listen to instead of reaching into the workspace's tabs.
// None is registered outside a workspace or while it leaves with its route.
class Workspace final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Workspace)

public:
    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    platform::Observable<BranchItem> branch;
    // The branches the signed-in user may work in, as far as the workspace knows them; may be empty.
    platform::Observable<QList<BranchItem>> branches;
    platform::Observable<bool> hasPendingLeaveRequests {false};

    // The registered workspace; none outside one.
    [[nodiscard]] static Workspace *current();
    // The trimmed id of the current workspace's branch; none outside a workspace or without a branch.
    [[nodiscard]] static std::optional<QString> branchId();
    // Tells the current workspace's listeners; nothing outside a workspace. A listener can tell its own notice by
    // the sender.
    static void send(WorkspaceNotice notice, const QObject *sender = nullptr);
    // Tells this workspace's listeners.
    void announce(WorkspaceNotice notice, const QObject *sender = nullptr);
    // The user picked a branch (the shown one too): the tabs start over.
    void announceBranchChosen();
    // Asks the task board to show the given day (after a task was made for it); nothing outside a workspace.
    static void showTasksOfDay(const CivilDate &day);

Q_SIGNALS:
    void noticed(corvantile::WorkspaceNotice notice, const QObject *sender);
    void tasksOfDayAsked(corvantile::CivilDate day);
    void branchChosen();
};

} // namespace corvantile
