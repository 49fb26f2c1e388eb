/*
 * Chooses the first page after sign-in by role and ties the local branch cache to one user id.
 * Employees go to their own home and manager roles to a branch, taken from the cache or, for an
 * organisation admin without one, from the server. When no branch is found, or the role is another
 * one, the branch list opens. The cache counts only while its stored owner equals the signed-in
 * user's id, so that id must be in the store before these methods run.
 */
#include "controller/auth/auth_post_login.h"
#include "controller/auth/push_hook.h"
#include "core/user_roles.h"
#include "routes.h"

#include "core/token_storage.h"
#include "model/branch/branch_cache.h"
#include "service_layer/branches_api_service.h"

#include "platform/key_value_store.h"
#include "platform/navigator.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcAuthPostLogin, "corvantile.auth.route")

namespace corvantile {

namespace {

platform::KeyValueStore &box()
{
    return platform::KeyValueStore::defaultBox();
}

QString signedInUserId()
{
    return box().getString(TokenStorage::kUserIdKey).value_or(QString()).trimmed();
}

// A stored value as text: texts as they are, numbers in their JSON form.
QString storedText(const QString &key)
{
    // Text is tried first because dump() would put a JSON string in quotes; a stored number 12
    // comes back as "12", and null or a missing value as empty text.
    if (const auto text = box().getString(key))
        return *text;
    if (const auto value = box().getJson(key); value && !value->is_null())
        return QString::fromStdString(value->dump());
    return {};
}

bool cacheBelongsToSignedInUser()
{
    const QString user = signedInUserId();
    // The empty check matters: with neither a user nor an owner stored, two empty texts would
    // compare as equal.
    return !user.isEmpty() && box().getString(AuthPostLogin::kBranchCacheOwnerKey).value_or(QString()) == user;
}

std::optional<BranchItem> firstActiveOrFirst(const QList<BranchItem> &branches)
{
    if (branches.isEmpty())
        return std::nullopt;
    for (const BranchItem &branch : branches) {
        if (branch.active)
            return branch;
    }
    return branches.first();
}

void replaceAll(const QString &route, const QVariant &argument = {})
{
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->replaceAll(route, argument);
}

} // namespace

QCoro::Task<> AuthPostLogin::navigateToHomeForRole(QString role)
{
    if (roles::isEmployee(role)) {
        replaceAll(routes::employeeHome);
        co_return;
    }
    if (roles::isManagerRole(role)) {
        std::optional<BranchItem> branch = resolveLastBranchFromCache();
        // Only an organisation admin asks the server; another manager without a usable cache goes
        // on to the branch list.
        if (!branch && roles::isOrgAdmin(role)) {
            const BranchesApiService service;
            branch = co_await resolveFirstBranchFromApi(service);
        }
        if (branch) {
            replaceAll(routes::branchHome, QVariant::fromValue(*branch));
            co_return;
        }
    }
    replaceAll(routes::branches);
}

std::optional<BranchItem> AuthPostLogin::resolveLastBranchFromCache()
{
    if (!cacheBelongsToSignedInUser())
        return std::nullopt;
    const QString lastId = storedText(kLastBranchIdKey).trimmed();
    const QList<BranchItem> branches = BranchCache::load();
    if (!lastId.isEmpty()) {
        for (const BranchItem &branch : branches) {
            if (branch.id.trimmed() == lastId)
                return branch;
        }
    }
    // Reached when no last branch is remembered or it is no longer in the cached list; an empty
    // list gives none.
    return firstActiveOrFirst(branches);
}

QCoro::Task<std::optional<BranchItem>> AuthPostLogin::resolveFirstBranchFromApi(const BranchesApiService &service)
{
    QList<BranchItem> branches;
    try {
        const BranchesListResult listed = co_await service.fetchAllBranches();
        branches = listed.items;
    } catch (const std::exception &error) {
        qCInfo(lcAuthPostLogin) << "branch list for the start failed:" << error.what();
        co_return std::nullopt;
    }
    const std::optional<BranchItem> chosen = firstActiveOrFirst(branches);
    if (!chosen)
        co_return std::nullopt;
    // The last branch id is written only once the list is saved. A failure here is just logged, as
    // the chosen branch can still be opened.
    if (!saveBranchCacheForSignedInUser(branches) || !box().putString(kLastBranchIdKey, chosen->id.trimmed()))
        qCWarning(lcAuthPostLogin) << "could not keep the branch list";
    co_return chosen;
}

bool AuthPostLogin::saveBranchCacheForSignedInUser(const QList<BranchItem> &branches)
{
    if (!BranchCache::save(branches))
        return false;
    // Without a user id the list is saved but no owner is written, and
    // cacheBelongsToSignedInUser() refuses it until there is a user.
    if (const QString user = signedInUserId(); !user.isEmpty())
        return box().putString(kBranchCacheOwnerKey, user);
    return true;
}

void AuthPostLogin::claimBranchCacheForSignedInUser()
{
    const QString user = signedInUserId();
    // The same user signing in again keeps the cache and the last branch; a missing owner entry
    // counts as another user.
    if (user.isEmpty() || box().getString(kBranchCacheOwnerKey).value_or(QString()) != user)
        box().remove(QStringList {BranchCache::kKey, kLastBranchIdKey, kBranchCacheOwnerKey});
    if (!user.isEmpty())
        box().putString(kBranchCacheOwnerKey, user);
}

void AuthPostLogin::schedulePushSync()
{
    PushHook::start(true, PushHook::kSignInLimit);
}

} // namespace corvantile
