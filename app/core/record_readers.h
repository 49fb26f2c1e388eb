#pragma once

// Readers for the few fields whose rules go beyond the common JSON reader: numbers that may come as text, and
// booleans that must be booleans.

#include "core/json_reader.h"

#include <optional>
#include <string_view>

namespace corvantile {

// A JSON number truncated toward zero; anything else read from its text form as a decimal whole number, and
// fallback when that fails. Never throws.
[[nodiscard]] qint64 lenientWholeNumber(const json::Json &obj, std::string_view key, qint64 fallback = 0);
// A JSON number; anything else read from its text form as a real number, 0 when that fails. Never throws.
[[nodiscard]] double lenientReal(const json::Json &obj, std::string_view key);
// A JSON boolean; missing or null gives fallback; any other type throws ApiParseError.
[[nodiscard]] bool strictBoolean(const json::Json &obj, std::string_view key, bool fallback);

} // namespace corvantile
