/*
 * Answers every time query through now(), which asks the replaceable source when one is set, so a
 * fixed or custom source moves all the readings together.
 */
#include "platform/clock.h"

namespace platform {

namespace {

Clock::Source &source()
{
    static Clock::Source current;
    return current;
}

} // namespace

Clock::TimePoint Clock::now()
{
    if (const auto &custom = source())
        return custom();
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

QDateTime Clock::nowUtc()
{
    return QDateTime::fromMSecsSinceEpoch(nowMsSinceEpoch(), QTimeZone::utc());
}

qint64 Clock::nowMsSinceEpoch()
{
    // The cast drops the part below a millisecond instead of rounding: 1999 microseconds after the
    // epoch gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

void Clock::setSource(Source newSource)
{
    source() = std::move(newSource);
}

void Clock::setFixed(const QDateTime &instant)
{
    const TimePoint fixed {std::chrono::milliseconds(instant.toMSecsSinceEpoch())};
    setSource([fixed] { return fixed; });
}

} // namespace platform
