#pragma once

#include "database.h"

#include <string_view>

namespace devserver {

inline constexpr std::size_t kMaxNameLength = 200; // names and titles, in characters
inline constexpr std::size_t kMaxNoteLength = 2000; // notes and reasons, in characters
inline constexpr double kMaxNumberMagnitude = 1e12;

// 422 naming the field when a request body holds what no record may store: a name or title longer than
// kMaxNameLength, a note or reason longer than kMaxNoteLength, a name made only of invisible characters, or a
// number that is not finite or whose magnitude exceeds kMaxNumberMagnitude. Nested objects are checked by the
// same keys. The body's depth is already bounded.
void checkBodyLimits(const Json &body);

// True when the UTF-8 text has characters but all of them are white space or invisible (zero-width, joiners,
// direction marks, non-breaking spaces).
[[nodiscard]] bool onlyInvisible(std::string_view utf8);

} // namespace devserver
