/*
 * Converts a time of day to and from text, strict about the single colon and the whole numbers but
 * lenient about blanks and range.
 */
#include "rules/work_time_hhmm.h"

#include <QStringView>

#include <algorithm>

namespace corvantile {

namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

std::optional<qint64> wholeNumber(QStringView part)
{
    part = part.trimmed();
    bool ok = false;
    // Fails on an empty part and on a number beyond 64 bits, so ":30" gives nothing instead of
    // hour 0.
    const qint64 value = part.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QString hhmmFromTimeOfDay(QTime time)
{
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

std::optional<QTime> timeOfDayFromHhmm(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QStringView whole(*text);
    const qsizetype colon = whole.indexOf(u':');
    if (colon < 0 || whole.indexOf(u':', colon + 1) >= 0)
        return std::nullopt;
    const auto hour = wholeNumber(whole.first(colon));
    const auto minute = wholeNumber(whole.sliced(colon + 1));
    if (!hour || !minute)
        return std::nullopt;
    // Clamping comes before the narrowing to int; otherwise an hour of 4294967297 would wrap to 1.
    return QTime(int(std::clamp<qint64>(*hour, 0, 23)), int(std::clamp<qint64>(*minute, 0, 59)));
}

} // namespace corvantile
