/*
 * Carries out the row actions: suspend or activate, delete, and transfer to another branch. Each
 * goes from a prompt, where one is needed, to the employees service, and then to _afterRowChange,
 * which tells the workspace and reloads the roster. Delete and transfer also take the row out
 * locally. The row item is passed by value, because the coroutine outlives the call that started
 * it and the list may change while a prompt is open.
 */
#include "controller/branch/branch_roster_controller.h"

#include "controller/branch/branch_roster_parts.h"
#include "controller/employees/employees_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "model/employees/employee_update_request.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/detach.h"

namespace corvantile {

using namespace Qt::StringLiterals;
using branch_roster::hasAccessToken;

namespace {

// A function and not a constant, so the translation is looked up at each use and follows a
// language change.
QString successTitle()
{
    //: A text of the branch roster screen.
    return BranchRosterController::tr("تم");
}

} // namespace

void BranchRosterController::_removeEmployeeLocally(const QString &id)
{
    employees.update([&](QList<BranchEmployeeItem> &list) {
        // Removes duplicates of the id as well. filteredEmployees is a separate list, so it has to
        // be rebuilt afterwards.
        list.removeIf([&](const BranchEmployeeItem &item) { return item.id == id; });
    });
    _refreshFilteredEmployees();
    _employeeNamesById.remove(id);
}

QCoro::Task<> BranchRosterController::setEmployeeActiveState(bool active, BranchEmployeeItem item)
{
    QPointer self(this);
    // Suspending asks for confirmation; activating goes straight to the request.
    if (!active) {
        const bool confirmed = co_await EmployeesPrompts::current().confirmEmployeeSuspension(item.name);
        if (!self || !confirmed)
            co_return;
    }
    try {
        EmployeeUpdateRequest request;
        request.isActive = active;
        const QString branch = branchId().trimmed();
        (void)co_await EmployeesApiService().updateEmployee(branch, item.id, request);
        if (!self)
            co_return;
        co_await _afterRowChange();
        if (!self)
            co_return;
        showAlert(successTitle(), active ? tr("تم تفعيل الموظف") : tr("تم تعليق الموظف"));
    } catch (const std::exception &e) {
        if (self)
            showAlert(displayMessage(e));
    }
}

QCoro::Task<> BranchRosterController::deleteEmployeeWithConfirm(BranchEmployeeItem item)
{
    QPointer self(this);
    const bool confirmed = co_await EmployeesPrompts::current().confirmEmployeeDeletion(item.name);
    if (!self || !confirmed)
        co_return;
    try {
        co_await EmployeesApiService().deleteEmployee(item.id);
        if (!self)
            co_return;
        // Taken out before the reload, so the row disappears at once and stays away even if the
        // reload fails.
        _removeEmployeeLocally(item.id);
        co_await _afterRowChange();
        if (!self)
            co_return;
        showAlert(successTitle(), tr("تم حذف الموظف"));
    } catch (const std::exception &e) {
        if (self)
            showAlert(displayMessage(e));
    }
}

// Static and built around a QPointer, so a transfer under way can finish after the controller is
// gone; just the local removal is then skipped.
QCoro::Task<> BranchRosterController::_moveEmployee(
    QPointer<BranchRosterController> self, QString employeeId, QString origin, BranchItem target)
{
    // No field is set: the target branch travels as the branch argument of updateEmployee.
    const EmployeeUpdateRequest onlyTheBranch;
    (void)co_await EmployeesApiService().updateEmployee(target.id.trimmed(), employeeId, onlyTheBranch);
    // If the workspace has moved to another branch, the rows shown are not those the employee
    // left.
    if (self && self->branchId().trimmed() == origin)
        self->_removeEmployeeLocally(employeeId);
}

// Offers the workspace's branches except the origin and those with a blank id. With origin "a" and
// ids "a ", "b" and "", only "b" remains, since ids are trimmed before comparing. The result is
// empty when there is nowhere to move to.
QCoro::Task<QList<BranchItem>> BranchRosterController::_transferTargets(QString origin)
{
    const auto othersIn = [&origin](const QList<BranchItem> &branches) {
        QList<BranchItem> others;
        for (const BranchItem &branch : branches) {
            const QString id = branch.id.trimmed();
            if (!id.isEmpty() && id != origin)
                others.append(branch);
        }
        return others;
    };
    QList<BranchItem> offered = othersIn(_workspace ? _workspace->branches.peek() : QList<BranchItem>());
    // The server is asked only when the workspace offers nothing, and then only for a signed-in
    // manager role.
    if (!offered.isEmpty() || !hasAccessToken() || !roles::isManagerRole(TokenStorage::userRole().value_or(QString())))
        co_return offered;
    // The workspace knows no other branch yet: the server's list.
    try {
        const BranchesListResult all = co_await BranchesApiService().fetchAllBranches();
        offered = othersIn(all.items);
    } catch (const std::exception &e) {
        // A failure leaves the list empty, which the caller reports as no other branch being
        // available.
        qCDebug(lcRoster) << "branches to transfer to not loaded:" << e.what();
    }
    co_return offered;
}

QCoro::Task<> BranchRosterController::transferEmployeeWithBranchPicker(BranchEmployeeItem item)
{
    QPointer self(this);
    const QString origin = branchId().trimmed();
    const QList<BranchItem> offered = co_await _transferTargets(origin);
    if (!self)
        co_return;
    if (offered.isEmpty()) {
        showAlert(tr("لا يوجد فرع آخر متاح للنقل إليه"));
        co_return;
    }
    if (isClosed())
        co_return;
    const QString employeeId = item.id;
    // Holds its own copies of the pointer and ids, because the prompt decides when to run it and
    // with which target.
    EmployeesPrompts::EmployeeMove move = [self, employeeId, origin](BranchItem target) {
        return _moveEmployee(self, employeeId, origin, std::move(target));
    };
    const bool moved = co_await EmployeesPrompts::current().transferEmployee(item.name, offered, std::move(move));
    if (!self || !moved)
        co_return;
    // Detached, so the success message does not wait for the roster reload as it does in the other
    // two actions.
    platform::detach(this, _afterRowChange());
    showAlert(successTitle(), tr("تم نقل الموظف بنجاح"));
}

} // namespace corvantile
