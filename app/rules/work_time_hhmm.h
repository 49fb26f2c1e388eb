#pragma once

#include <QString>
#include <QTime>

#include <optional>

namespace corvantile {

// "07:05": hour and minute, each at least two digits.
[[nodiscard]] QString hhmmFromTimeOfDay(QTime time);

// Reads "H:m" with blanks around either number and an optional sign; out-of-range parts are clamped into the day
// ("24:75" gives 23:59, "-3:30" gives 00:30). A missing or empty text, a text without exactly one ":", or a part
// that is not a whole number gives nothing.
[[nodiscard]] std::optional<QTime> timeOfDayFromHhmm(const std::optional<QString> &text);

} // namespace corvantile
