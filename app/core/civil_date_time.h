#pragma once

#include "core/civil_date.h"

#include <QTime>

#include <compare>

namespace corvantile {

// A date and a time of day (to the minute) on the organisation's wall clock, with no zone attached.
struct CivilDateTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads the defaulted <=> as a 0 compared to a pointer
    friend auto operator<=>(const CivilDateTime &, const CivilDateTime &) = default;

    [[nodiscard]] CivilDate date() const { return {year, month, day}; }
    [[nodiscard]] QTime time() const { return QTime(hour, minute); }
};

} // namespace corvantile
