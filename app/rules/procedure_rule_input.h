#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// Arabic-Indic digits (U+0660..U+0669) as ASCII digits; everything else, Persian digits included, unchanged.
[[nodiscard]] QString toLatinDigits(const QString &text);
// A rule's threshold: digits only (blanks dropped, Arabic-Indic digits read), 1 to 1440.
[[nodiscard]] std::optional<int> parseMinutesStrict(const QString &text);
// A rule's amount: digits with single "," or "،" between them (not first or last), above 0 and at most 999,999,999.
[[nodiscard]] std::optional<double> parseAmountIqdStrict(const QString &text);
// The magnitude with "," between groups of three digits, no currency: 25000 -> "25,000".
[[nodiscard]] QString formatThousandsForInput(qint64 value);
// A rule's amount on its card: rounded (halves away from zero), grouped, then " د.ع".
[[nodiscard]] QString formatRuleAmountIqd(double amount);

} // namespace corvantile
