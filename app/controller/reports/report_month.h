#pragma once

#include "core/civil_date.h"

#include <QString>

namespace corvantile {

// The month arithmetic of the report screens.
class ReportMonth final
{
public:
    ReportMonth() = delete;

    // "2025-03-01" and "2025-03-31".
    [[nodiscard]] static QString firstDay(int year, int month);
    [[nodiscard]] static QString lastDay(int year, int month);
    // The day the month statistics count to: the organisation's today for its current or a later month, the last
    // day for an earlier one.
    [[nodiscard]] static CivilDate countedToday(int year, int month);
    // The organisation's current year.
    [[nodiscard]] static int organisationYear();
    // One month on or back, across years, without bounds.
    static void shift(int &year, int &month, int step);
};

} // namespace corvantile
