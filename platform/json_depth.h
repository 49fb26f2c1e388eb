#pragma once

#include <string_view>

namespace platform {

// How deep the client lets JSON nest, in server answers and in its own stored files.
inline constexpr int kMaxJsonDepth = 64;

// True when the JSON text nests objects and arrays more than `limit` levels deep. Only scans the bytes: the text is
// neither parsed nor built into a value, so a hostile nesting costs no recursion and a sound one little time.
[[nodiscard]] bool jsonNestedDeeperThan(std::string_view utf8, int limit);

} // namespace platform
