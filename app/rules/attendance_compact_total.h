#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// Minutes since midnight of "AM 09:05" / "PM 12:15" (the mark in capitals, the minute as written). A trailing
// " (weekday)", which an overnight check-out on the next day carries, is ignored; anything else gives none.
[[nodiscard]] std::optional<int> parse12hToMinutes(const QString &text);
// "اجمالي: 8 س، 30 د" from check-in to check-out (the next day when earlier), "اجمالي: لا يوجد" unless both are times.
[[nodiscard]] QString attendanceCompactTotalLabel(const QString &checkIn, const QString &checkOut);

} // namespace corvantile
