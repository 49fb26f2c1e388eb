/*
 * Judges from the last contact time whether a terminal is online or stale; without a contact time
 * it is neither.
 */
#include "service_layer/aiface_terminal_status.h"

#include "platform/clock.h"

namespace corvantile {

bool AifaceTerminalStatus::serverOnline() const
{
    if (!terminal || !terminal->lastSeenAt)
        return false;
    // 10 min 59 s truncates to 10 and is online; 11 min is not.
    const qint64 wholeMinutes = terminal->lastSeenAt->toUTC().msecsTo(platform::Clock::nowUtc()) / 60'000;
    return wholeMinutes < kOnlineMinutes;
}

bool AifaceTerminalStatus::serverStale() const
{
    return terminal && terminal->lastSeenAt && !serverOnline();
}

} // namespace corvantile
