#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The typed price of one reward point: every "," removed, trimmed, then a plain decimal number (optional sign, ASCII
// digits with at most one point, optional exponent). A price only when finite and above 0.
[[nodiscard]] std::optional<double> readRewardPointPrice(const QString &typed);

// Whole amounts with their digits grouped in threes ("10,000"); any other amount rounded and not grouped ("12346").
[[nodiscard]] QString formatRewardPointIqd(double amount);

// "10 نقاط = … د.ع" for the typed price; none without a price.
[[nodiscard]] std::optional<QString> rewardPointExampleLine(const QString &typed);

// The field text for a price read from the server: whole prices without a fraction, others in their shortest form
// that reads back the same; empty without a price above 0.
[[nodiscard]] QString rewardPointFieldText(std::optional<double> price);

} // namespace corvantile
