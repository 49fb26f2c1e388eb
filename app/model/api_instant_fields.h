#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace corvantile {

// Instant fields of the finance records. Texts are read by the one rule for server instants (tryParseApiDateTime:
// a text without a zone is UTC, a bare date is UTC midnight), but an unreadable text is an error here.

// A text value must be a readable instant (the empty text included); missing, null or not a text gives now.
[[nodiscard]] QDateTime textInstantOrNow(const json::Json &obj, std::string_view key);
// A non-empty text must be a readable instant; missing, null, empty or not a text gives nothing.
[[nodiscard]] std::optional<QDateTime> optionalInstantField(const json::Json &obj, std::string_view key);

} // namespace corvantile
