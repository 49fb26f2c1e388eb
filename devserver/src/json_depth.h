#pragma once

#include "database.h"

#include <string_view>

namespace devserver {

// Deepest nesting of arrays and objects a request body may have.
inline constexpr int kMaxJsonDepth = 64;

// Parses text unless its arrays and objects nest deeper than maxDepth. A discarded value for malformed JSON and
// for too deep nesting alike; tooDeep tells the two apart. The depth is counted in one pass that builds nothing,
// so no later copy, dump or destruction of the value can recurse without bound.
[[nodiscard]] Json parseWithinDepth(std::string_view text, bool &tooDeep, int maxDepth = kMaxJsonDepth);

} // namespace devserver
