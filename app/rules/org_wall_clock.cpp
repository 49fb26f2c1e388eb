/*
 * Turns UTC instants into minutes of the organisation's local time, keeping one zone offset
 * together with the range of instants it covers. wallMinute calls _lookUp only for an instant
 * outside that range, so a run of nearby instants costs little more than an addition and a
 * division.
 */
#include "rules/org_wall_clock.h"

#include "core/organization_timezone.h"

#include <QTimeZone>

#include <limits>

namespace corvantile {

namespace {

constexpr qint64 kMsPerMinute = 60'000;

} // namespace

OrgWallClock &OrgWallClock::ofThisThread()
{
    thread_local OrgWallClock clock;
    return clock;
}

qint64 OrgWallClock::wallMinute(qint64 utcMs)
{
    if (utcMs < _from || utcMs >= _until)
        _lookUp(utcMs);
    return floorDiv(utcMs + _offsetMs, kMsPerMinute);
}

void OrgWallClock::_lookUp(qint64 utcMs)
{
    const QTimeZone &zone = OrganizationTimezone::zone();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
    _offsetMs = qint64(zone.offsetFromUtc(at)) * 1000;
    _from = std::numeric_limits<qint64>::min();
    _until = std::numeric_limits<qint64>::max();
    if (!zone.hasTransitions())
        return;
    // previousTransition looks strictly before its argument; the extra millisecond lets an instant
    // exactly on a transition find that one.
    const QTimeZone::OffsetData before = zone.previousTransition(at.addMSecs(1));
    if (before.atUtc.isValid())
        _from = before.atUtc.toMSecsSinceEpoch();
    const QTimeZone::OffsetData after = zone.nextTransition(at);
    if (after.atUtc.isValid())
        _until = after.atUtc.toMSecsSinceEpoch();
}

} // namespace corvantile
