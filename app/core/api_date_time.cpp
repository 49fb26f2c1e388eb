/*
 * Reads server date-times with one anchored pattern whose groups feed the later steps: 1 to 3 the
 * date, 4 to 7 the time and fraction, 8 the letter Z, 9 to 11 a signed offset. The fields are
 * taken as a UTC wall clock and then shifted by the offset.
 */
#include "core/api_date_time.h"

#include "platform/clock.h"

#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// date, then optionally a time with seconds, fraction and zone.
const QRegularExpression &pattern()
{
    static const QRegularExpression re(
        uR"(^(\d{4})-(\d{2})-(\d{2})(?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)"
        uR"((?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?)?)?$)"_s);
    return re;
}

} // namespace

bool hasExplicitZone(const QString &text)
{
    const auto match = pattern().match(text.trimmed());
    return match.hasMatch() && (match.hasCaptured(8) || match.hasCaptured(9));
}

std::optional<QDateTime> tryParseApiDateTime(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const auto match = pattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    // The pattern checks digits, not the calendar: "2023-02-29" matches and is refused here.
    if (!date.isValid())
        return std::nullopt;
    int milliseconds = 0;
    // Padding comes before the conversion: "5" becomes "500" ms, not 5. "1239" is cut to 123, not
    // rounded.
    if (match.hasCaptured(7))
        milliseconds = match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    QTime time(0, 0);
    if (match.hasCaptured(4)) {
        time = QTime(number(4), number(5), match.hasCaptured(6) ? number(6) : 0, milliseconds);
        if (!time.isValid())
            return std::nullopt;
    }

    int offsetSeconds = 0;
    if (match.hasCaptured(9)) {
        const int hours = number(10);
        const int minutes = match.hasCaptured(11) ? number(11) : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // "+05:30" gives 19,800 seconds. They are subtracted below, so 02:00 at that offset
        // becomes 20:30 UTC on the day before.
        offsetSeconds = (hours * 60 + minutes) * 60 * (match.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    const QDateTime wall(date, time, QTimeZone::utc());
    return wall.addSecs(-offsetSeconds);
}

QDateTime parseApiDateTime(const QString &text)
{
    if (auto parsed = tryParseApiDateTime(text))
        return *parsed;
    return platform::Clock::nowUtc();
}

} // namespace corvantile
