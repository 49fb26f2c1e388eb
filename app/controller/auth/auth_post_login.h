#pragma once

#include "model/branches/branch_item.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

class BranchesApiService;

// Where a signed-in user starts: the home of the role, and for managers the branch to work in.
class AuthPostLogin final
{
public:
    AuthPostLogin() = delete;

    static inline const QString kHasSeenOnboardingKey = u"hasSeenOnboarding"_s;
    static inline const QString kLastBranchIdKey = u"last_branch_id"_s;
    // The user id of the session under which the branch cache was kept; a cache of another user is not used.
    static inline const QString kBranchCacheOwnerKey = u"branches_data_owner_id"_s;

    // Replaces the whole stack with the home of the role; completes once the navigation has started.
    static QCoro::Task<> navigateToHomeForRole(QString role);
    // The cached branch to start in, from the cache of the signed-in user only.
    [[nodiscard]] static std::optional<BranchItem> resolveLastBranchFromCache();
    // The first active branch the server lists (the first when none is active), written to the cache; none on
    // an empty list or any failure.
    [[nodiscard]] static QCoro::Task<std::optional<BranchItem>> resolveFirstBranchFromApi(
        const BranchesApiService &service);
    // Writes the list under "branches_data" as the signed-in user's; false when the store could not write.
    static bool saveBranchCacheForSignedInUser(const QList<BranchItem> &branches);
    // After a new session was stored: the branch cache of any other user is dropped, and the cache belongs to
    // the signed-in user from now on.
    static void claimBranchCacheForSignedInUser();
    // Starts the push registration of the new session in the background and returns at once.
    static void schedulePushSync();
};

} // namespace corvantile
