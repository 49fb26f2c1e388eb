#pragma once

#include <string>
#include <string_view>

namespace devserver {

// A LIKE pattern matching values that contain text literally: %, _ and the escape character itself are escaped,
// so the query must say ESCAPE '\'. Example: "name LIKE ? ESCAPE '\'" with containsPattern(search).
[[nodiscard]] std::string containsPattern(std::string_view text);

} // namespace devserver
