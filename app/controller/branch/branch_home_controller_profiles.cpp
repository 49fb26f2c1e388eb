/*
 * Decides whether the signed-in branch administrator also counts as a task assignee and as an
 * attendee, and publishes that as observables. Both refreshes take the user id from meProfile(),
 * switch the feature off for another role, a blank id or a failed request, and otherwise follow
 * the server's answer. The attendance refresh may go on to update the current branch's attendance
 * modes. The cached attendance flag is applied without a request and is overwritten by the next
 * refresh.
 */
#include "controller/branch/branch_home_controller.h"

#include "core/user_roles.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/branches_api_service.h"

#include "platform/key_value_store.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<> BranchHomeController::_refreshOwnProfiles()
{
    QPointer self(this);
    co_await refreshSelfAttendanceProfile();
    if (!self)
        co_return;
    co_await refreshSelfTasksProfile();
}

QCoro::Task<> BranchHomeController::refreshSelfTasksProfile()
{
    QPointer self(this);
    const std::optional<MeProfile> profile = meProfile();
    const QString userId = profile ? profile->userId.trimmed() : QString();
    if (!profile || !roles::isBranchAdmin(profile->role) || userId.isEmpty()) {
        selfTasksEnabled.set(false);
        selfTasksProxyEmployeeId.set(std::nullopt);
        co_return;
    }
    try {
        const BranchAdminTasksProfile tasksProfile = co_await BranchAdminsApiService().fetchTasksProfile(userId);
        if (!self)
            co_return;
        selfTasksEnabled.set(tasksProfile.enabled);
        // A blank id counts as none: " 17 " becomes "17", while "  " becomes nullopt.
        const QString proxy = tasksProfile.proxyEmployeeId.value_or(QString()).trimmed();
        selfTasksProxyEmployeeId.set(proxy.isEmpty() ? std::nullopt : std::optional<QString>(proxy));
    } catch (const std::exception &) {
        if (!self)
            co_return;
        selfTasksEnabled.set(false);
        selfTasksProxyEmployeeId.set(std::nullopt);
    }
}

void BranchHomeController::_applyCachedSelfAttendanceProfile()
{
    const std::optional<MeProfile> profile = meProfile();
    if (!profile || !roles::isBranchAdmin(profile->role))
        return;
    const QString userId = profile->userId.trimmed();
    if (userId.isEmpty())
        return;
    const std::optional<nlohmann::ordered_json> cached
        = platform::KeyValueStore::defaultBox().getJson(kSelfAttendanceCacheKey);
    if (!cached || !cached->is_object())
        return;
    const auto storedId = cached->find("user_id");
    QString cachedUserId;
    // The id may be stored as text or as a number; dump() turns 42 into "42", so both forms
    // compare with the profile's text id. Another type leaves cachedUserId empty, which cannot
    // equal the non-blank userId.
    if (storedId != cached->end() && storedId->is_string())
        cachedUserId = QString::fromStdString(storedId->get<std::string>());
    else if (storedId != cached->end() && storedId->is_number())
        cachedUserId = QString::fromStdString(storedId->dump());
    // A flag cached for another account must not apply to this one.
    if (cachedUserId != userId)
        return;
    const auto enabled = cached->find("enabled");
    // A missing or non-boolean flag reads as off.
    selfAttendanceEnabled.set(enabled != cached->end() && enabled->is_boolean() && enabled->get<bool>());
}

QCoro::Task<> BranchHomeController::refreshSelfAttendanceProfile()
{
    QPointer self(this);
    const std::optional<MeProfile> profile = meProfile();
    const QString userId = profile ? profile->userId.trimmed() : QString();
    if (!profile || !roles::isBranchAdmin(profile->role) || userId.isEmpty()) {
        selfAttendanceEnabled.set(false);
        co_return;
    }
    BranchAdminAttendanceProfile attendance;
    try {
        attendance = co_await BranchAdminsApiService().fetchAttendanceProfile(userId);
    } catch (const std::exception &) {
        if (self)
            selfAttendanceEnabled.set(false);
        co_return;
    }
    if (!self)
        co_return;
    selfAttendanceEnabled.set(attendance.enabled);
    if (!attendance.enabled || attendance.proxyEmployeeId.value_or(QString()).trimmed().isEmpty())
        co_return;
    const QString branchId = currentBranch.peek().id;
    // A failure from here on is swallowed: the branch keeps its modes and selfAttendanceEnabled
    // stays on.
    try {
        const BranchItem fetched = co_await BranchesApiService().fetchBranch(branchId);
        // The branch may have been switched during the request; without this check branch A's
        // modes would be written into branch B.
        if (!self || !_isCurrentBranch(branchId))
            co_return;
        // Just the three modes are taken over, onto the branch as it is now, so other fields
        // changed during the request are kept.
        BranchItem::Changes modes;
        modes.employeesAttendanceMode = fetched.employeesAttendanceMode;
        modes.delegatesAttendanceMode = fetched.delegatesAttendanceMode;
        modes.branchAdminsAttendanceMode = fetched.branchAdminsAttendanceMode;
        currentBranch.set(currentBranch.peek().copyWith(modes));
    } catch (const std::exception &) { }
}

} // namespace corvantile
