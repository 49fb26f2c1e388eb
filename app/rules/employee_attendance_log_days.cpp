/*
 * Turns the raw records of one employee into what a month log shows: day cards, counters, a
 * calendar kind per date and the days with a check-in lacking face verification. The cards and
 * counters come from the month statistics, while the calendar kinds are worked out here from the
 * records filed by buildAttendanceByDay. The remaining functions filter the cards, give the range
 * of dates to load, and supply the title, the empty message and the shape of the month grid. The
 * date range and the derivation must agree on overnight shifts, whose last check-out can fall in
 * the next month.
 */
#include "rules/employee_attendance_log_days.h"

#include "core/civil_day_math.h"
#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_row.h"
#include "rules/manager_attendance_log_helpers.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

/* TRANSLATOR AttendanceLogDays

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString checkIn = u"check_in"_s;
const QString checkOut = u"check_out"_s;

// The first test that applies decides, so the order is the precedence: leave wins over a day off,
// and a day off wins over a future day. Records on a day off do not change its kind.
AttendanceCalendarKind kindOfDay(
    const AttendanceLogInputs &in, const CivilDate &day, const QHash<CivilDate, QList<AttendanceListRow>> &byDay)
{
    if (in.leaveDates.contains(day.toQDate()))
        return AttendanceCalendarKind::leave;
    const int weekday = civil::isoWeekday(day);
    if (!in.organizationWeekdays.contains(weekday))
        return AttendanceCalendarKind::offDay;
    if (!in.employeeWeekdays.contains(weekday))
        return AttendanceCalendarKind::employeeOffDay;
    if (day > in.today)
        return AttendanceCalendarKind::future;
    // Before the employee existed nobody expected him: as in the day list and its counters.
    if (in.createdAt && in.createdAt->isValid() && day < OrganizationTimezone::dateOnlyOrg(*in.createdAt))
        return AttendanceCalendarKind::neutral;
    const auto found = byDay.constFind(day);
    // Today without records is still undecided and stays neutral; an earlier expected day is
    // absent.
    if (found == byDay.constEnd() || found->isEmpty())
        return day == in.today ? AttendanceCalendarKind::neutral : AttendanceCalendarKind::absent;
    std::optional<QDateTime> firstIn;
    bool anyOut = false;
    for (const AttendanceListRow &row : *found) {
        // The records of a day need not be in time order, so the earliest check-in is searched
        // for; lateness is judged by that one.
        if (row.attendanceType == checkIn && (!firstIn || row.timestamp < *firstIn))
            firstIn = row.timestamp;
        anyOut = anyOut || row.attendanceType == checkOut;
    }
    // Check-outs alone do not make a day attended.
    if (!firstIn)
        return AttendanceCalendarKind::absent;
    // A missing check-out gives late whatever the hour of the check-in, in line with lateDays in
    // the statistics. This includes today while the shift is still running.
    if (!anyOut)
        return AttendanceCalendarKind::late;
    return isCheckInLate(OrganizationTimezone::utcToOrgWallNaive(*firstIn), in.workStart, in.workEnd)
        ? AttendanceCalendarKind::late
        : AttendanceCalendarKind::onTime;
}

} // namespace

AttendanceLogMonth deriveAttendanceLogMonth(const AttendanceLogInputs &in)
{
    AttendanceLogMonth month;
    // The statistics know just the employee's weekdays; the organisation's weekdays matter to the
    // calendar kinds alone.
    const QList<int> weekdays(in.employeeWeekdays.cbegin(), in.employeeWeekdays.cend());
    // The statistics, the day key and the day map take workEnd before workStart, while
    // isOvernightShift and isCheckInLate take the start first. Both are QString here, so a swap
    // would still compile.
    const EmployeeMonthAttendanceStats stats = computeEmployeeMonthAttendanceStats(
        in.rows, in.createdAt, in.leaveDates, in.today, in.month, in.year, in.workEnd, in.workStart, weekdays);

    // Which types each day's records hold, keyed as the statistics file them.
    QHash<CivilDate, std::pair<bool, bool>> recorded;
    for (const AttendanceListRow &row : in.rows) {
        auto &types = recorded[attendanceRowDayKey(row, in.workEnd, in.workStart)];
        types.first = types.first || row.attendanceType == checkIn;
        types.second = types.second || row.attendanceType == checkOut;
    }
    month.days.reserve(stats.rows.size());
    for (const EmployeeMonthAttendanceDayRow &row : stats.rows) {
        const auto types = recorded.value(row.date);
        // The key places each record by itself, whereas the texts of the row come from matching
        // check-ins with check-outs. For an overnight shift the two can differ, so either one is
        // enough to set the flag.
        month.days.append({row, types.first || managerLogHasRecordedTime(row.checkInText),
            types.second || managerLogHasRecordedTime(row.checkOutText)});
    }
    month.onTimeDays = stats.onTimeDays;
    month.lateDays = stats.lateDays;
    month.absentDays = stats.absentDays;
    month.leaveDays = stats.leaveDays;

    const bool overnight = isOvernightShift(in.workStart, in.workEnd);
    for (const AttendanceListRow &row : in.rows) {
        if (row.attendanceType != checkIn || row.faceVerified)
            continue;
        // An overnight check-in is filed under the day its shift is anchored to, which can differ
        // from its work date.
        const CivilDate day = overnight ? shiftAnchorForAttendanceRow(row, in.workEnd, in.workStart)
                                        : OrganizationTimezone::dateOnlyOrg(row.workDate);
        // The loaded range of an overnight shift reaches into the next month, so days outside this
        // month are dropped.
        if (day.year == in.year && day.month == in.month)
            month.noFaceDays.insert(day);
    }

    QHash<CivilDate, QList<AttendanceListRow>> byDay;
    for (AttendanceDayEntry &entry : buildAttendanceByDay(in.rows, in.month, in.year, in.workEnd, in.workStart))
        byDay[entry.date].append(entry.rows);
    const int days = civil::daysInMonth(in.year, in.month);
    // Each date of the month gets a kind, while the day cards exist just for the dates the
    // statistics gave a row.
    for (int d = 1; d <= days; ++d) {
        const CivilDate day {in.year, in.month, d};
        month.kinds.insert(day, kindOfDay(in, day, byDay));
    }
    return month;
}

QList<AttendanceLogDay> filterAttendanceLogDays(
    const QList<AttendanceLogDay> &days, AttendanceLogFilter filter, const QSet<CivilDate> &noFaceDays)
{
    if (filter == AttendanceLogFilter::all)
        return days;
    const auto keeps = [&](const AttendanceLogDay &day) {
        const AttendanceDayStatus status = day.row.status;
        switch (filter) {
        case AttendanceLogFilter::present:
            // Present means on time here; late days are found under the late filter.
            return status == AttendanceDayStatus::onTime;
        case AttendanceLogFilter::absent:
            // A day with a check-out but no check-in counts as absent, as it does in the counters.
            return status == AttendanceDayStatus::absent || status == AttendanceDayStatus::noCheckIn;
        case AttendanceLogFilter::late:
            // A day without a check-out is kept with the late ones, matching how lateDays counts
            // it.
            return status == AttendanceDayStatus::late || status == AttendanceDayStatus::noCheckOut;
        case AttendanceLogFilter::leave:
            return status == AttendanceDayStatus::leave;
        case AttendanceLogFilter::noFace:
            return noFaceDays.contains(day.row.date);
        case AttendanceLogFilter::all:
            break;
        }
        return true;
    };
    QList<AttendanceLogDay> kept;
    std::copy_if(days.cbegin(), days.cend(), std::back_inserter(kept), keeps);
    return kept;
}

QString attendanceLogEmptyFilterMessage(AttendanceLogFilter filter)
{
    switch (filter) {
    case AttendanceLogFilter::leave:
        return QCoreApplication::translate("AttendanceLogDays", "لا توجد أيام مجاز مسجّلة في هذا الشهر.");
    case AttendanceLogFilter::noFace:
        return QCoreApplication::translate(
            "AttendanceLogDays", "لا توجد أيام فيها تسجيل دخول دون التحقق من الوجه في هذا الشهر.");
    default:
        return QCoreApplication::translate("AttendanceLogDays", "لا توجد عناصر مطابقة للتصفية.");
    }
}

QString attendanceLogMonthFrom(int year, int month)
{
    return CivilDate {year, month, 1}.toIsoDate();
}

QString attendanceLogMonthTo(int year, int month, const QString &workStart, const QString &workEnd)
{
    // The check-out of the last night falls on the 1st of the next month and must be loaded too:
    // March 2026 ends at 2026-04-01, December 2026 at 2027-01-01.
    if (isOvernightShift(workStart, workEnd))
        return month == 12 ? CivilDate {year + 1, 1, 1}.toIsoDate() : CivilDate {year, month + 1, 1}.toIsoDate();
    return CivilDate {year, month, civil::daysInMonth(year, month)}.toIsoDate();
}

QString attendanceLogMonthTitle(int year, int month)
{
    //: January, in the month title of the attendance log.
    static const std::array<const char *, 12> names {QT_TRANSLATE_NOOP("AttendanceLogDays", "يناير"),
        //: February, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "فبراير"),
        //: March, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "مارس"),
        //: April, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "أبريل"),
        //: May, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "مايو"),
        //: June, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "يونيو"),
        //: July, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "يوليو"),
        //: August, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "أغسطس"),
        //: September, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "سبتمبر"),
        //: October, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "أكتوبر"),
        //: November, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "نوفمبر"),
        //: December, in the month title of the attendance log.
        QT_TRANSLATE_NOOP("AttendanceLogDays", "ديسمبر")};
    // The clamp keeps the index inside the table: a month of 0 shows as January, 13 as December.
    return QCoreApplication::translate("AttendanceLogDays", names.at(std::clamp(month, 1, 12) - 1)) + QLatin1Char(' ')
        + QString::number(year);
}

QString attendanceLogCounterText(qint64 count)
{
    return u"%1"_s.arg(count, 2, 10, QLatin1Char('0'));
}

MonthGridShape monthGridShape(int year, int month)
{
    MonthGridShape shape;
    // The remainder turns ISO weekdays into Sunday-first columns: Sunday 7 gives 0 blanks, Monday
    // 1 gives 1, Saturday 6 gives 6.
    shape.leadingBlanks = civil::isoWeekday(CivilDate {year, month, 1}) % 7;
    // Adding 6 rounds the division up: 6 blanks and 31 days give 43 / 7 = 6 rows, 0 blanks and 28
    // days give 34 / 7 = 4.
    shape.weekRows = (shape.leadingBlanks + civil::daysInMonth(year, month) + 6) / 7;
    return shape;
}

} // namespace corvantile
