#pragma once

#include <QDate>

#include <compare>

namespace corvantile {

// A calendar date on the organisation's wall clock, with no zone attached.
struct CivilDate
{
    int year = 1970;
    int month = 1;
    int day = 1;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads the defaulted <=> as a 0 compared to a pointer
    friend auto operator<=>(const CivilDate &, const CivilDate &) = default;

    [[nodiscard]] QDate toQDate() const { return QDate(year, month, day); }
    [[nodiscard]] static CivilDate fromQDate(QDate date) { return {date.year(), date.month(), date.day()}; }
    // "yyyy-MM-dd", the form dates travel in.
    [[nodiscard]] QString toIsoDate() const { return toQDate().toString(Qt::ISODate); }
};

} // namespace corvantile
