/*
 * Derives an employee's presence from raw attendance rows. earliestCheckInsOn picks the first
 * check-in of a day for each employee id; rosterFallbackPresence takes one such check-in and runs
 * through its tests in a fixed order, the first match deciding. Only its last step compares times.
 */
#include "rules/roster_presence_fallback.h"

#include "core/organization_timezone.h"
#include "rules/employee_shift_times.h"

namespace corvantile {

QHash<QString, QDateTime> earliestCheckInsOn(const QList<AttendanceListRow> &rows, const CivilDate &day)
{
    QHash<QString, QDateTime> earliest;
    for (const AttendanceListRow &row : rows) {
        if (row.attendanceType != QLatin1String("check_in") || !row.timestamp.isValid() || !row.workDate.isValid())
            continue;
        if (OrganizationTimezone::dateOnlyOrg(row.workDate) != day)
            continue;
        // Keys are trimmed ids, so a lookup in the result needs a trimmed id as well.
        const QString id = row.employeeId.trimmed();
        const auto found = earliest.constFind(id);
        if (found == earliest.cend() || row.timestamp < *found)
            earliest.insert(id, row.timestamp);
    }
    return earliest;
}

RosterFallbackPresence rosterFallbackPresence(
    const BranchEmployeeItem &employee, const std::optional<QDateTime> &checkIn, bool onLeave)
{
    using Reason = RosterFallbackPresence::Reason;
    if (!employee.isActive)
        return {BranchEmployeePresence::suspended, Reason::suspended, std::nullopt};
    if (!employee.faceEnrolled)
        return {BranchEmployeePresence::absent, Reason::noFace, std::nullopt};
    if (onLeave)
        return {BranchEmployeePresence::vacation, Reason::onLeave, std::nullopt};
    if (!checkIn || !checkIn->isValid())
        return {BranchEmployeePresence::absent, Reason::noCheckIn, std::nullopt};

    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(*checkIn);
    // For a shift starting at 22:00 that runs past midnight, a check-in at 01:00 is measured
    // against 22:00 of the evening before and is late.
    const CivilDate workDate = workDateForTimestamp(wall, employee.workStart, employee.workEnd);
    const CivilDateTime start = shiftStartDt(workDate, employee.workStart);
    // Strictly after the start, to the second.
    const bool late = *checkIn > OrganizationTimezone::wallToUtc(start.date(), start.time());
    // Seconds are cut from the shown time only: a check-in at 08:00:30 for an 08:00 start shows
    // 08:00 and is still late.
    const QTime shown = checkIn->toTimeZone(OrganizationTimezone::zone()).time();
    return {late ? BranchEmployeePresence::late : BranchEmployeePresence::present, Reason::checkedIn,
        QTime(shown.hour(), shown.minute())};
}

} // namespace corvantile
