/*
 * Converts between UTC instants, the organisation's civil date and time, and the ISO text of the
 * API. Wall-clock conversions in both directions use the one zone object.
 */
#include "core/organization_timezone.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Expects an instant already in UTC, since "Z" is appended without conversion. microseconds is the
// part below a millisecond, 0 to 999: 7 after ".123" gives ".123007Z".
QString isoOf(const QDateTime &utc, int microseconds)
{
    QString text = utc.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    if (microseconds != 0)
        text += u"%1"_s.arg(microseconds, 3, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

} // namespace

const QTimeZone &OrganizationTimezone::zone()
{
    // Built on the first call; if that throws, the next call tries again.
    static const QTimeZone baghdad = [] {
        QTimeZone z(QByteArrayLiteral("Asia/Baghdad"));
        if (!z.isValid())
            throw std::runtime_error("time-zone database lacks Asia/Baghdad");
        return z;
    }();
    return baghdad;
}

QDateTime OrganizationTimezone::orgNowUtc()
{
    return platform::Clock::nowUtc();
}

QDateTime OrganizationTimezone::nowInstant()
{
    return platform::Clock::nowUtc();
}

CivilDate OrganizationTimezone::orgTodayDateOnly()
{
    return dateOnlyOrg(orgNowUtc());
}

CivilDate OrganizationTimezone::dateOnlyOrg(const QDateTime &instant)
{
    // The zone decides the day: 22:30 UTC on 1 March 2025 is already 2 March in Baghdad.
    return CivilDate::fromQDate(instant.toTimeZone(zone()).date());
}

CivilDateTime OrganizationTimezone::utcToOrgWallNaive(const QDateTime &instant)
{
    const QDateTime wall = instant.toTimeZone(zone());
    const QDate date = wall.date();
    const QTime time = wall.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute()};
}

QDateTime OrganizationTimezone::wallToUtc(const CivilDate &date, QTime time)
{
    return QDateTime(date.toQDate(), time, zone()).toUTC();
}

std::pair<CivilDate, QTime> OrganizationTimezone::orgDateTimeAfterNowUtc()
{
    // The minute is added before the seconds are dropped, so 10:15:40 gives 10:16, still ahead of
    // now, and 23:59:30 moves to the next date.
    const CivilDateTime wall = utcToOrgWallNaive(orgNowUtc().addSecs(60));
    return {wall.date(), wall.time()};
}

QString OrganizationTimezone::instantToApiIso(const QDateTime &instant)
{
    return isoOf(instant.toUTC(), 0);
}

QString OrganizationTimezone::instantToApiIso(platform::Clock::TimePoint instant)
{
    const auto sinceEpoch = instant.time_since_epoch();
    // floor keeps the remainder non-negative before 1970 too: -1 microsecond splits into -1
    // millisecond and 999. The remainder counts as microseconds only if TimePoint ticks in that
    // unit.
    auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch);
    const auto micro = static_cast<int>((sinceEpoch - milliseconds).count());
    return isoOf(QDateTime::fromMSecsSinceEpoch(milliseconds.count(), QTimeZone::utc()), micro);
}

} // namespace corvantile
