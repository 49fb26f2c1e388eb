#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// An Iraqi mobile number: eleven ASCII digits beginning with "07" once everything else is dropped.
// Nothing when valid, else the message to show under the field (interface language).
[[nodiscard]] std::optional<QString> validatePhoneRequired(const QString &text);
// The same for a field that may stay empty: a missing or blank text is valid.
[[nodiscard]] std::optional<QString> validatePhoneOptional(const std::optional<QString> &text);

} // namespace corvantile
