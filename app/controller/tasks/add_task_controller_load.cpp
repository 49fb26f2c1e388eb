/*
 * Fills the add task form from the server: the people a task can go to and, when a task is being
 * edited, its saved values. Both loads are coroutines that write into the form's fields, and both
 * check a QPointer once their request has ended, because the controller may be gone by then. The
 * list of people joins the branch's employees with the managers found for the signed-in role. The
 * edit load looks in that list for the name that belongs to the task's employee id.
 */
#include "controller/tasks/add_task_controller.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/workspace.h"
#include "controller/show_alert.h"
#include "controller/tasks/add_task_form_parts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

using add_task_form::argumentText;
using add_task_form::closeForm;
using add_task_form::kAmount;
using add_task_form::kPoints;
using add_task_form::nonBlank;

// Filling the form: the employees a task can go to, and the task to edit.
QCoro::Task<> AddTaskController::_loadAssignees()
{
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty())
        co_return;
    // The workspace's branch comes first and the route argument is only a fallback. With neither,
    // the coroutine ends before the loading flag is raised, so there is nothing to lower.
    QString branchId = Workspace::branchId().value_or(QString());
    if (branchId.isEmpty())
        branchId = argumentText(_argument, u"branch_id"_s, u"branchId"_s).value_or(QString());
    if (branchId.isEmpty())
        co_return;
    QPointer self(this);
    loadingAssignees.set(true);
    assigneesFailure.set({});
    // The employees and the task-enabled administrators at once; both end before a failure is read.
    QCoro::Task<QList<TaskAssignee>> managersAsk = _taskEnabledBranchManagers(branchId);
    // The failure is kept as text instead of being handled in the catch block, because C++ allows
    // no co_await inside a handler and the managers' request must still be awaited.
    std::optional<QString> failure;
    EmployeesListResult staff;
    try {
        staff = co_await _employeesApi.fetchAllEmployees(branchId);
    } catch (const std::exception &e) {
        failure = displayMessage(e);
    }
    // No try is needed here: the managers' coroutine catches its own request failures and answers
    // with whatever list it has.
    const QList<TaskAssignee> managers = co_await std::move(managersAsk);
    if (!self)
        co_return;
    if (failure) {
        showAlert(*failure);
        // The picker says so with its retry, never an empty list.
        if (assignees.peek().isEmpty())
            assigneesFailure.set(*failure);
    } else {
        QList<TaskAssignee> list;
        // Holds the ids already listed, so that a person who is both employee and manager appears
        // once, as the employee. Employees e1, e2 and managers e2, m1 give e1, e2, m1.
        QSet<QString> seen;
        for (const EmployeeListRow &row : staff.items) {
            list.append(TaskAssignee {row.id, row.fullName, row.jobTitle, initialsFromName(row.fullName), row.isActive,
                row.profileImageUrl, row.isDelegate});
            seen.insert(row.id);
        }
        for (const TaskAssignee &manager : managers) {
            if (!seen.contains(manager.id)) {
                seen.insert(manager.id);
                list.append(manager);
            }
        }
        assignees.set(list);
        // An empty list leaves the current selection as it was, and list.first() below needs at
        // least one row.
        if (!list.isEmpty()) {
            const std::optional<QString> wanted
                = argumentText(_argument, u"initial_employee_id"_s, u"initialEmployeeId"_s);
            // The employee asked for by the route counts only if the list holds that id. An
            // unknown id falls back to the first row, so the selection points at a listed person.
            const bool listed = wanted && std::any_of(list.cbegin(), list.cend(), [&wanted](const TaskAssignee &row) {
                return row.id == *wanted;
            });
            if (listed) {
                selectAssignee(*wanted);
            } else {
                selectedAssigneeId.set(list.first().id);
                assigneeNameController.set(list.first().name);
            }
        }
    }
    loadingAssignees.set(false);
}

// Does nothing while a load is running, so repeated presses cannot start a second one. The load
// itself clears the old failure.
void AddTaskController::retryAssignees()
{
    if (!loadingAssignees.peek())
        platform::detach(this, _loadAssignees());
}

// The signed-in role decides the answer: a branch_admin gets at most their own entry, an org_admin
// gets the branch's enabled administrators, and other roles get an empty list. Request failures
// are swallowed, so the employees can still be shown. The branch id is taken by value because the
// coroutine may still need it after the caller's string has changed.
QCoro::Task<QList<TaskAssignee>> AddTaskController::_taskEnabledBranchManagers(QString branchId)
{
    QList<TaskAssignee> list;
    //: A title of the add task screen.
    const QString managerTitle = tr("مدير فرع");
    // Captures by reference are sound across the awaits because the list and the title live in the
    // coroutine's own frame. An entry with no proxy id is dropped, since that id is what the form
    // would assign the task to.
    const auto addOne = [&](const QString &proxyId, const QString &name, const std::optional<QString> &image) {
        if (!proxyId.isEmpty())
            list.append(TaskAssignee {proxyId, name, managerTitle, initialsFromName(name), true, image, false});
    };
    auto &registry = platform::ControllerRegistry::instance();
    // Stays empty when no profile controller is registered. The role is then empty too, and
    // neither branch below runs.
    std::optional<MeProfile> profile;
    if (registry.isRegistered<MeProfileController>())
        profile = registry.find<MeProfileController>()->profile.peek();
    const QString role = profile ? profile->role : QString();
    QPointer self(this);
    if (role == u"branch_admin"_s) {
        const QString userId = profile ? profile->userId.trimmed() : QString();
        if (!Workspace::current() || userId.isEmpty())
            co_return list;
        BranchAdminTasksProfile own;
        try {
            own = co_await _branchAdminsApi.fetchTasksProfile(userId);
        } catch (const std::exception &) {
            co_return list;
        }
        if (!self || !own.enabled)
            co_return list;
        QString name = u"—"_s;
        if (profile) {
            // The name falls back step by step: full name, then email, then a dash. Blank text
            // counts as missing at each step.
            name = nonBlank(profile->fullName.value_or(QString())).value_or(nonBlank(profile->email).value_or(u"—"_s));
        }
        addOne(
            own.proxyEmployeeId.value_or(QString()).trimmed(), name, profile ? profile->profileImageUrl : std::nullopt);
    } else if (role == u"org_admin"_s) {
        try {
            const QList<BranchAdminUser> admins = co_await _branchAdminsApi.fetchBranchAdmins(branchId);
            if (!self)
                co_return list;
            for (const BranchAdminUser &admin : admins) {
                const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
                // Both conditions must hold: an administrator with tasks enabled but a blank proxy
                // id is left out, and so is one with a proxy id but tasks disabled.
                if (!admin.tasksEnabled || proxy.isEmpty())
                    continue;
                addOne(proxy, nonBlank(admin.fullName.value_or(QString())).value_or(admin.email.trimmed()),
                    admin.profileImageUrl);
            }
        } catch (const std::exception &) {
            // Administrators the server will not list are left out; the employees stay.
        }
    }
    co_return list;
}

// Copies the saved task into the form's fields. A completed task or a failed request closes the
// form instead, and each of those paths lowers the loading flag itself because it returns before
// the last line.
QCoro::Task<> AddTaskController::_loadTaskForEdit()
{
    if (!isEditing())
        co_return;
    QPointer self(this);
    loadingTask.set(true);
    try {
        const TaskListRow task = co_await _tasksApi.fetchTask(*_editingTaskId);
        if (!self)
            co_return;
        // Checked before any field is written, so a refused task leaves no values behind in the
        // form.
        if (task.status == u"completed"_s) {
            loadingTask.set(false);
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("لا يمكن تعديل مهمة مكتملة"));
            closeForm(_pageRoute);
            co_return;
        }
        titleController.set(task.title);
        descriptionController.set(task.description.value_or(QString()).trimmed());
        isPoolTask.set(task.isPool);
        if (task.isPool) {
            poolRewardMode.set(task.rewardMode);
            // The 'f' format keeps large amounts free of an exponent: 1500000 becomes "1500000",
            // where the default format would give "1.5e+06", which the amount check on saving
            // refuses. Points keep one decimal, such as "12.5".
            if (task.rewardMode == kAmount && task.rewardAmountIqd)
                poolRewardController.set(QString::number(*task.rewardAmountIqd, 'f', 0));
            else if (task.rewardMode == kPoints && task.rewardPoints)
                poolRewardController.set(QString::number(*task.rewardPoints, 'f', 1));
        } else {
            // The id is set whether or not the people have been loaded. The name is filled in only
            // when the list already has that id.
            selectedAssigneeId.set(task.employeeId);
            for (const TaskAssignee &row : assignees.peek()) {
                if (row.id == task.employeeId) {
                    assigneeNameController.set(row.name);
                    break;
                }
            }
            taskKind.set(task.kind);
            _setVisitLocations(task.effectiveVisitLocations());
        }
        // The due date is an instant, while the form edits the organization's wall clock, so it is
        // converted before being split into date and time. The labels are refreshed after both
        // parts are set.
        const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(task.dueDate);
        dueDate.set(wall.date());
        dueTime.set(wall.time());
        _syncDueLabels();
        // A deduction of 0 turns the switch off and empties the field. One of 5000 turns it on
        // with "5000".
        const bool deducts = task.deductionAmount > 0;
        deductionEnabled.set(deducts);
        deductionAmountController.set(deducts ? QString::number(task.deductionAmount, 'f', 0) : QString());
        isRecurring.set(false);
        // Set only for a task in a series. The update reads this count to decide whether to ask
        // which tasks the change applies to.
        _editingSeriesCount = task.isPartOfRecurringSeries() ? task.recurringSeriesCount : std::nullopt;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        loadingTask.set(false);
        showAlert(displayMessage(e));
        closeForm(_pageRoute);
        co_return;
    }
    loadingTask.set(false);
}

} // namespace corvantile
