#pragma once

// Instant fields of the employee and branch-administrator records. Every server time goes through the one
// date-time rule of the client (a text without a zone is UTC), never through the machine's own zone.

#include "core/json_reader.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <string_view>

namespace corvantile::records {

// The text form of obj[key], trimmed; missing, blank or unreadable gives none; otherwise the UTC instant.
[[nodiscard]] std::optional<QDateTime> optInstant(const json::Json &obj, std::string_view key);
// As optInstant, and none gives the current instant of the program's clock.
[[nodiscard]] QDateTime instantOrNow(const json::Json &obj, std::string_view key);
// The calendar day written at the start of a date or date-time text (for a text with a zone, that zone's day);
// none when the text cannot be read.
[[nodiscard]] std::optional<QDate> civilDateAsWritten(const QString &text);
// An instant as the server takes it: UTC, ISO-8601 with milliseconds and "Z".
[[nodiscard]] json::Json instantText(const QDateTime &instant);
// instantText of the value, or JSON null.
[[nodiscard]] json::Json instantTextOrNull(const std::optional<QDateTime> &instant);

} // namespace corvantile::records
