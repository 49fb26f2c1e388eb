/*
 * Finds the registered workspace for static callers and turns what screens report into signals.
 * send and showTasksOfDay look it up through current and do nothing when there is none. announce
 * and announceBranchChosen signal on the instance they are called on.
 */
#include "controller/branch/workspace.h"

#include "platform/controller_registry.h"

namespace corvantile {

Workspace::Workspace(QObject *parent)
    : platform::Controller(parent)
{ }

Workspace::~Workspace() = default;

Workspace *Workspace::current()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<Workspace>() ? registry.find<Workspace>() : nullptr;
}

std::optional<QString> Workspace::branchId()
{
    const Workspace *workspace = current();
    if (!workspace)
        return std::nullopt;
    const QString id = workspace->branch.peek().id.trimmed();
    // An id of blanks alone counts as no branch, so callers never receive an empty text.
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

void Workspace::send(WorkspaceNotice notice, const QObject *sender)
{
    if (Workspace *workspace = current())
        workspace->announce(notice, sender);
}

void Workspace::announce(WorkspaceNotice notice, const QObject *sender)
{
    Q_EMIT noticed(notice, sender);
}

void Workspace::announceBranchChosen()
{
    Q_EMIT branchChosen();
}

void Workspace::showTasksOfDay(const CivilDate &day)
{
    if (Workspace *workspace = current())
        Q_EMIT workspace->tasksOfDayAsked(day);
}

} // namespace corvantile

#include "moc_workspace.cpp"
