#pragma once

#include "core/civil_date.h"
#include "model/attendance/attendance_list_row.h"
#include "model/branch/branch_employee_item.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTime>

#include <optional>

namespace corvantile {

// Presence of one employee worked out from the raw check-ins of the day, when the server's presence is missing.
struct RosterFallbackPresence
{
    enum class Reason { suspended, onLeave, noCheckIn, checkedIn, noFace };

    BranchEmployeePresence presence = BranchEmployeePresence::absent;
    Reason reason = Reason::noCheckIn;
    // The check-in on the organisation's clock (Reason::checkedIn only).
    std::optional<QTime> checkInTime;
};

// Per employee id, the earliest check-in among those whose work date (organisation calendar) is the day.
[[nodiscard]] QHash<QString, QDateTime> earliestCheckInsOn(const QList<AttendanceListRow> &rows, const CivilDate &day);

// Inactive first, then no face, then leave, then the check-in: late when it is after the shift start of its own
// work date (an early-morning check-in of an overnight shift belongs to the day before), all on the
// organisation's clock.
[[nodiscard]] RosterFallbackPresence rosterFallbackPresence(
    const BranchEmployeeItem &employee, const std::optional<QDateTime> &checkIn, bool onLeave);

} // namespace corvantile
