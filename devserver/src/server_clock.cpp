/*
 * Passes every reading through now(), so isoNow() and orgDate() move together when the source is
 * replaced.
 */
#include "server_clock.h"

#include "org_calendar.h"
#include "wire.h"

namespace devserver {

ServerClock::ServerClock(Source source)
    : _source(std::move(source))
{ }

ServerClock::TimePoint ServerClock::now() const
{
    return _source ? _source() : std::chrono::system_clock::now();
}

std::string ServerClock::isoNow() const
{
    return wire::isoUtc(now());
}

std::string ServerClock::orgDate(int offsetDays) const
{
    return calendar::orgDateOf(now() + std::chrono::days {offsetDays});
}

ServerClock::Source ServerClock::runningFrom(TimePoint start)
{
    // Taken here and copied into the lambda, so time runs from this call and not from the first
    // reading.
    const auto anchor = std::chrono::steady_clock::now();
    return [start, anchor] {
        return start + std::chrono::duration_cast<TimePoint::duration>(std::chrono::steady_clock::now() - anchor);
    };
}

} // namespace devserver
