#include "model/record_instants.h"

#include "platform/clock.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace corvantile::records {

namespace {

// The date-time as written, in its own zone; a text without a zone is UTC, a bare date UTC midnight.
QDateTime readAsWritten(const QString &text)
{
    static const QRegularExpression bareDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression zone(QStringLiteral("([zZ]|[+-]\\d{2}(:?\\d{2})?)$"));
    QString iso = text;
    if (bareDate.match(iso).hasMatch())
        iso += QStringLiteral("T00:00:00Z");
    else if (!zone.match(iso).hasMatch())
        iso += u'Z';
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

std::optional<QDateTime> readUtcRule(const QString &text)
{
    const QDateTime instant = readAsWritten(text);
    if (!instant.isValid())
        return std::nullopt;
    return instant.toUTC();
}

} // namespace

std::optional<QDateTime> optInstant(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value)
        return std::nullopt;
    const QString text = json::textForm(*value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return readUtcRule(text);
}

QDateTime instantOrNow(const json::Json &obj, std::string_view key)
{
    return optInstant(obj, key).value_or(platform::Clock::nowUtc());
}

std::optional<QDate> civilDateAsWritten(const QString &text)
{
    const QDateTime value = readAsWritten(text.trimmed());
    if (!value.isValid())
        return std::nullopt;
    return value.date();
}

json::Json instantText(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString() + "Z";
}

json::Json instantTextOrNull(const std::optional<QDateTime> &instant)
{
    return instant ? instantText(*instant) : json::Json(nullptr);
}

} // namespace corvantile::records
