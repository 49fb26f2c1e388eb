/*
 * Checks that a non-empty access token is stored and formats days as ISO text; a missing token
 * counts as empty.
 */
#include "controller/branch/branch_roster_parts.h"

#include "core/token_storage.h"

namespace corvantile {

Q_LOGGING_CATEGORY(lcRoster, "corvantile.branch.roster")

namespace branch_roster {

bool hasAccessToken()
{
    return !TokenStorage::accessToken().value_or(QString()).isEmpty();
}

QString ymd(const CivilDate &date)
{
    return date.toQDate().toString(Qt::ISODate);
}

} // namespace branch_roster

} // namespace corvantile
