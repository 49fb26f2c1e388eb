/*
 * Gathers the people a leave picker offers and decides which branch and which kinds of people it
 * covers. A caller settles the branch with resolveLeavePickerBranchId() and the administrators
 * with leavePickerIncludesBranchAdmins(), then hands both to fetchLeaveDirectory(), which merges
 * the two listings through buildLeaveDirectory().
 */
#include "controller/leaves/leave_directory.h"

#include "controller/branch/workspace.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "rules/leave_directory.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/navigator.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace corvantile {

QCoro::Task<QList<LeavePickedEmployee>> fetchLeaveDirectory(std::optional<QString> branchId, bool includeBranchAdmins)
{
    // Free functions have no tr(), so the translation context is named here.
    const LeaveDirectoryLabels labels {QCoreApplication::translate("LeaveDirectory", "موظف (دور افتراضي)"),
        //: A text of the leave directory.
        QCoreApplication::translate("LeaveDirectory", "مدير فرع")};
    // A blank branch would otherwise be sent as a filter; it is turned into no filter.
    if (branchId && branchId->trimmed().isEmpty())
        branchId.reset();
    // The employees and the administrators at once; both end before a failure of the employees goes on.
    const EmployeesApiService employeesService;
    const BranchAdminsApiService adminsService;
    // A QCoro task starts running when it is created, so this listing is already under way while
    // the administrators are awaited below.
    QCoro::Task<EmployeesListResult> employeesAsk = employeesService.fetchAllEmployees(branchId, true);
    QList<BranchAdminUser> admins;
    if (includeBranchAdmins) {
        QCoro::Task<QList<BranchAdminUser>> adminsAsk = adminsService.fetchBranchAdmins(branchId);
        try {
            admins = co_await std::move(adminsAsk);
        } catch (const std::exception &) {
            admins.clear();
        }
    }
    const EmployeesListResult employees = co_await std::move(employeesAsk);
    co_return buildLeaveDirectory(employees.items, admins, labels);
}

std::optional<QString> resolveLeavePickerBranchId(const std::optional<QString> &override)
{
    if (const QString given = override.value_or(QString()).trimmed(); !given.isEmpty())
        return given;
    if (std::optional<QString> workspace = Workspace::branchId())
        return workspace;
    const platform::Navigator *navigator = platform::Navigator::current();
    const QVariant argument = navigator ? navigator->currentArgument() : QVariant();
    // Other argument types, and a missing navigator, give no branch.
    if (argument.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    QString id = map.value(u"branch_id"_s).toString().trimmed();
    // A blank "branch_id" counts like a missing one, so "branchId" still gets its turn.
    if (id.isEmpty())
        id = map.value(u"branchId"_s).toString().trimmed();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

bool leavePickerIncludesBranchAdmins()
{
    return !roles::isBranchAdmin(TokenStorage::userRole().value_or(QString()));
}

} // namespace corvantile
