#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// A rule's threshold: digits only (blanks dropped, read by asciiNumberText()), 1 to 1440.
[[nodiscard]] std::optional<int> parseMinutesStrict(const QString &text);
// A rule's amount: digits with single "," (or an Arabic mark read as one) between them (not first or last), above 0 and
// at most 999,999,999.
[[nodiscard]] std::optional<double> parseAmountIqdStrict(const QString &text);
// The magnitude with "," between groups of three digits, no currency: 25000 -> "25,000".
[[nodiscard]] QString formatThousandsForInput(qint64 value);
// A rule's amount on its card: rounded (halves away from zero), grouped, then " د.ع".
[[nodiscard]] QString formatRuleAmountIqd(double amount);

} // namespace corvantile
