/*
 * Counts the days of a month that hold both a check-in and a check-out, by collecting the types
 * seen per day as bits and then counting the days with both bits set.
 */
#include "rules/daily_wage_attendance.h"

#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_row.h"

#include <QHash>

namespace corvantile {

qint64 countCompleteAttendanceDaysInMonth(const QList<AttendanceListRow> &rows, int year, int month)
{
    enum Seen : unsigned { checkIn = 1, checkOut = 2 };
    // Two check-ins on a day leave its value at 1; a check-out raises it to 3.
    QHash<int, unsigned> seenByDay;
    for (const AttendanceListRow &row : rows) {
        const CivilDate date = OrganizationTimezone::dateOnlyOrg(row.workDate);
        if (date.year != year || date.month != month)
            continue;
        if (row.attendanceType == u"check_in")
            seenByDay[date.day] |= checkIn;
        else if (row.attendanceType == u"check_out")
            seenByDay[date.day] |= checkOut;
    }
    qint64 complete = 0;
    for (const unsigned seen : std::as_const(seenByDay)) {
        if (seen == (checkIn | checkOut))
            ++complete;
    }
    return complete;
}

} // namespace corvantile
