/*
 * Moves instants between JSON and QDateTime. The readers share one parser that gives none for an
 * unreadable text, and the writers produce the server's form.
 */
#include "model/record_instants.h"

#include "core/api_date_time.h"
#include "core/organization_timezone.h"
#include "platform/clock.h"

namespace corvantile::records {

std::optional<QDateTime> optInstant(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value)
        return std::nullopt;
    return tryParseApiDateTime(json::textForm(*value).trimmed());
}

QDateTime instantOrNow(const json::Json &obj, std::string_view key)
{
    // The clock is read even when the field holds an instant, since value_or takes a ready value.
    return optInstant(obj, key).value_or(platform::Clock::nowUtc());
}

std::optional<QDate> civilDateAsWritten(const QString &text)
{
    const QString trimmed = text.trimmed();
    const auto instant = tryParseApiDateTime(trimmed);
    if (!instant)
        return std::nullopt;
    // Without a zone the text is UTC, so the UTC day is the written day.
    if (!hasExplicitZone(trimmed))
        return instant->date();
    // The day of the text's own zone: the date part as written.
    const QDate written = QDate::fromString(trimmed.left(10), Qt::ISODate);
    // "2024-05-02T01:00:00+03:00" is 1 May in UTC, but its first ten characters give 2 May. The
    // UTC day serves only when those characters are no ISO date.
    return written.isValid() ? written : instant->date();
}

json::Json instantText(const QDateTime &instant)
{
    return OrganizationTimezone::instantToApiIso(instant).toStdString();
}

json::Json instantTextOrNull(const std::optional<QDateTime> &instant)
{
    return instant ? instantText(*instant) : json::Json(nullptr);
}

} // namespace corvantile::records
