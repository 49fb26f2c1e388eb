#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace corvantile {

// Division rounding towards minus infinity, so that minutes and days before 1970 fall in the right day.
constexpr qint64 floorDiv(qint64 value, qint64 by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// The organisation's wall clock as minute and day numbers since 1970-01-01 00:00 (seconds dropped); its offset
// from UTC is looked up once per stretch between two of the zone's transitions.
class OrgWallClock final
{
public:
    // This thread's clock: the answers depend only on the zone data.
    static OrgWallClock &ofThisThread();

    qint64 wallMinute(qint64 utcMs);
    qint64 wallMinute(const QDateTime &instant) { return wallMinute(instant.toMSecsSinceEpoch()); }
    qint64 dayNumber(const QDateTime &instant) { return floorDiv(wallMinute(instant), 1440); }

private:
    void _lookUp(qint64 utcMs);

    qint64 _from = 0;
    qint64 _until = 0; // empty until the first look-up
    qint64 _offsetMs = 0;
};

} // namespace corvantile
