/*
 * Builds each text from a few shared pieces: public functions reject invalid input first, choose
 * between the device's clock and the value's own fields, then pass plain numbers to the padding
 * and 12-hour helpers. The longer texts join the shorter ones, so changing one layout changes them
 * too.
 */
#include "utils/app_time_format.h"

#include "core/organization_timezone.h"

#include <QCoreApplication>
#include <QDate>

/* TRANSLATOR AppTimeFormat

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr QChar kNarrowNoBreakSpace(0x202F);

} // namespace

QString AppTimeFormat::_two(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

QString AppTimeFormat::_clock12h(int hour, int minute)
{
    // Hours 0 and 12 both leave remainder 0 and must read as 12: 0:05 gives "12:05", 13:05 gives
    // "1:05".
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(hour12) + QLatin1Char(':') + _two(minute);
}

QString AppTimeFormat::time12h(const QDateTime &instant, bool useLocal)
{
    if (!instant.isValid())
        return {};
    const QTime time = (useLocal ? instant.toLocalTime() : instant).time();
    //: The mark of a morning hour (AM) after a time of day.
    const QString morning = QCoreApplication::translate("AppTimeFormat", "ص");
    //: The mark of an afternoon hour (PM) after a time of day.
    const QString afternoon = QCoreApplication::translate("AppTimeFormat", "م");
    const QString mark = time.hour() < 12 ? morning : afternoon;
    return _clock12h(time.hour(), time.minute()) + kNarrowNoBreakSpace + mark;
}

QString AppTimeFormat::time12hFromTimeOfDay(QTime timeOfDay)
{
    if (!timeOfDay.isValid())
        return {};
    // The date only carries the time. UTC with useLocal false keeps the device's offset from
    // shifting the hour.
    return time12h(QDateTime(QDate(1970, 1, 1), QTime(timeOfDay.hour(), timeOfDay.minute()), Qt::UTC), false);
}

QString AppTimeFormat::hourMinuteOnly12h(QTime timeOfDay)
{
    if (!timeOfDay.isValid())
        return {};
    return _clock12h(timeOfDay.hour(), timeOfDay.minute());
}

QString AppTimeFormat::dayMonthSlash(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    // No zone conversion here, so the caller passes a value already on the wanted clock.
    const QDate date = dateTime.date();
    return _two(date.day()) + QLatin1Char('/') + _two(date.month());
}

QString AppTimeFormat::ymdSlash(const QDateTime &dateTime, bool useLocal)
{
    if (!dateTime.isValid())
        return {};
    const QDate date = (useLocal ? dateTime.toLocalTime() : dateTime).date();
    return QString::number(date.year()) + QLatin1Char('/') + _two(date.month()) + QLatin1Char('/') + _two(date.day());
}

QString AppTimeFormat::ymdDotTime12h(const QDateTime &instant)
{
    if (!instant.isValid())
        return {};
    // Both halves use the device's clock by default, so date and time agree around midnight.
    return ymdSlash(instant) + u" · "_s + time12h(instant);
}

QString AppTimeFormat::dayMonthAndTime12hOrg(const QDateTime &instant)
{
    if (!instant.isValid())
        return {};
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(instant);
    // The wall fields are labelled UTC just to hold them; converting them to local time afterwards
    // would shift them a second time.
    const QDateTime wallTime(wall.date().toQDate(), wall.time(), QTimeZone::utc());
    return dayMonthSlash(wallTime) + QLatin1Char(' ') + time12h(wallTime, false);
}

} // namespace corvantile
