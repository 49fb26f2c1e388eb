#pragma once

#include "core/civil_date.h"
#include "rules/employee_shift_times.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantile {

struct AttendanceListRow;

// Status colours as opaque 0xRRGGBB values (QColor(QRgb) reads them as they are).
namespace attendance_status_rgb {
inline constexpr quint32 onTime = 0x2E7D32;
inline constexpr quint32 late = 0xE65100;
inline constexpr quint32 absent = 0xB42318;
inline constexpr quint32 leave = 0x5E35B1;
} // namespace attendance_status_rgb

// What a day of a month summary shows; its status text and colour follow from it.
enum class AttendanceDayStatus { absent, noCheckIn, noCheckOut, late, onTime, leave };

// One day of a month summary. Every text is Arabic, whatever the interface language.
struct EmployeeMonthAttendanceDayRow
{
    CivilDate date;
    QString dayLabel; // "الاثنين، 10/03"
    QString statusText;
    quint32 statusColor = 0;
    QString checkInText;
    QString checkOutText;
    AttendanceDayStatus status = AttendanceDayStatus::absent;

    friend bool operator==(const EmployeeMonthAttendanceDayRow &, const EmployeeMonthAttendanceDayRow &) = default;
};

// Counters run over the working weekdays of the counted range: onTimeDays + lateDays = presentDays - leaveDays and
// absentDays = workDays - presentDays.
struct EmployeeMonthAttendanceStats
{
    QList<EmployeeMonthAttendanceDayRow> rows; // newest first, at most one per date
    qint64 presentDays = 0;
    qint64 onTimeDays = 0;
    qint64 lateDays = 0;
    qint64 absentDays = 0;
    qint64 workDays = 0;
    qint64 leaveDays = 0;

    friend bool operator==(const EmployeeMonthAttendanceStats &, const EmployeeMonthAttendanceStats &) = default;
};

// The rows filed under one day of the month, in the order they were filed.
struct AttendanceDayEntry
{
    CivilDate date;
    QList<AttendanceListRow> rows;
};
// Insertion-ordered: the order in which the days were first used.
using AttendanceByDay = QList<AttendanceDayEntry>;

// 1 "الاثنين" … 7 "الأحد".
[[nodiscard]] QString weekdayArLabel(int isoWeekday);
// "AM 09:58" / "PM 12:00" of the instant's organisation wall time.
[[nodiscard]] QString formatAttendanceAmPm(const QDateTime &instant);
// The AM/PM label; for an overnight shift whose check-out falls on another date than the row's, followed by
// " (weekday)".
[[nodiscard]] QString formatCheckOutForShiftDay(
    const QDateTime &checkOut, const CivilDate &rowDate, const ShiftTimeText &workEnd, const ShiftTimeText &workStart);

// The work date (no grace) of the row's organisation wall time.
[[nodiscard]] CivilDate shiftAnchorForAttendanceRow(
    const AttendanceListRow &row, const ShiftTimeText &workEnd, const ShiftTimeText &workStart);
// Overnight shift: the shift anchor; day shift: the organisation date of the row's work date.
[[nodiscard]] CivilDate attendanceRowDayKey(
    const AttendanceListRow &row, const ShiftTimeText &workEnd, const ShiftTimeText &workStart);

// Files the rows under days of the month. A day shift files every row under its work date; an overnight shift pairs
// check-ins with the check-outs of their shift window (shift start through shift end + 3 h) and files lone check-outs
// under their work date with a 3-hour grace.
[[nodiscard]] AttendanceByDay buildAttendanceByDay(const QList<AttendanceListRow> &rows, int month, int year,
    const ShiftTimeText &workEnd, const ShiftTimeText &workStart);

// The month summary of one employee. The counted range runs from the 1st (or the organisation date of createdAt,
// when that falls later in the month) through today, or through the month's end for a past month; a future month
// counts nothing. Recorded days and leave dates of the month get rows whatever the range.
[[nodiscard]] EmployeeMonthAttendanceStats computeEmployeeMonthAttendanceStats(const QList<AttendanceListRow> &rows,
    const std::optional<QDateTime> &createdAt, const QSet<QDate> &leaveDates, const CivilDate &today, int month,
    int year, const ShiftTimeText &workEnd, const ShiftTimeText &workStart, const QList<int> &workingWeekdays);

} // namespace corvantile
