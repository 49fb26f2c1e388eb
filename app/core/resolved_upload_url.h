#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The absolute URL of a stored upload path: "http://" and "https://" texts as they are (trimmed), anything else
// joined to the API base URL. Nothing for a missing or empty text.
[[nodiscard]] std::optional<QString> resolvedUploadUrl(const std::optional<QString> &text);

} // namespace corvantile
