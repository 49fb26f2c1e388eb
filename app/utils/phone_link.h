#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The "tel:" link of a phone number: its digits, after a "+" only when the number starts with one; none when no
// digit is left.
[[nodiscard]] std::optional<QString> telLinkForNumber(const QString &number);

} // namespace corvantile
