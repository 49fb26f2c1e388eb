/*
 * Reads instants from JSON fields as UTC, with two rules for absent values but one shared parser
 * that throws on unreadable text.
 */
#include "model/api_instant_fields.h"

#include "core/api_date_time.h"
#include "core/organization_timezone.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

[[noreturn]] void throwUnreadable(std::string_view key, const QString &text)
{
    // The key is passed with its length because a string_view need not end in a null. Filling both
    // places in one arg call keeps a "%2" inside the key from being taken as a placeholder.
    throw ApiParseError(
        QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم: تاريخ غير مقروء في \"%1\": %2")
            .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), text));
}

QDateTime parseTextOrThrow(const json::Json &value, std::string_view key)
{
    const QString text = json::textForm(value);
    const std::optional<QDateTime> instant = tryParseApiDateTime(text);
    if (!instant)
        throwUnreadable(key, text);
    // Qt::UTC keeps the instant inside the QDateTime itself; the month rule reads it for every movement.
    return instant->toUTC();
}

} // namespace

QDateTime textInstantOrNow(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    // The empty text is not caught here, so it reaches the parser and throws.
    if (!value || !value->is_string())
        return OrganizationTimezone::orgNowUtc().toUTC();
    return parseTextOrThrow(*value, key);
}

std::optional<QDateTime> optionalInstantField(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    // The emptiness test comes last because get_ref needs a value already known to be a string.
    if (!value || !value->is_string() || value->get_ref<const std::string &>().empty())
        return std::nullopt;
    return parseTextOrThrow(*value, key);
}

} // namespace corvantile
