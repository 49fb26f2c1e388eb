/*
 * Keeps one process-wide slot that a new note overwrites and a take empties, so a second take in a
 * row gets nothing.
 */
#include "core/ended_session.h"

#include <utility>

namespace corvantile {

namespace {

std::optional<QString> &noted()
{
    static std::optional<QString> identifier;
    return identifier;
}

} // namespace

void EndedSession::note(const QString &identifier)
{
    noted() = identifier.trimmed();
}

std::optional<QString> EndedSession::take()
{
    return std::exchange(noted(), std::nullopt);
}

} // namespace corvantile
