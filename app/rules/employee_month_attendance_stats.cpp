/*
 * Files attendance records under the days of one month and derives the day rows and counters from
 * them. DayFiling places the records, by work date for a day shift and by matching check-ins with
 * check-outs for an overnight one. summarise then settles on one check-in and one check-out per
 * day, from which computeEmployeeMonthAttendanceStats builds rows and counts. buildAttendanceByDay
 * uses the same filing to hand out the raw records. Days are handled as 0-based slots of the
 * month, and times as wall-clock minutes whose division by 1440 gives the day number.
 */
#include "rules/employee_month_attendance_stats.h"

#include "core/civil_day_math.h"
#include "model/attendance/attendance_list_row.h"
#include "rules/org_wall_clock.h"
#include "rules/overnight_checkout_window.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

/* TRANSLATOR EmployeeMonthAttendance

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

OrgWallClock &wallClock()
{
    return OrgWallClock::ofThisThread();
}

// Monday first.
//: Monday, the weekday of a day row of an employee's month of attendance.
const std::array<const char *, 7> kWeekdayNames {QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الاثنين"),
    //: Tuesday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الثلاثاء"),
    //: Wednesday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الأربعاء"),
    //: Thursday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الخميس"),
    //: Friday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الجمعة"),
    //: Saturday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "السبت"),
    //: Sunday, the weekday of a day row of an employee's month of attendance.
    QT_TRANSLATE_NOOP("EmployeeMonthAttendance", "الأحد")};

// Writes the last two digits of a value that must not be negative: 7 gives "07", 45 gives "45".
void appendTwoDigits(QString &text, int value)
{
    text += QChar(u'0' + value / 10 % 10);
    text += QChar(u'0' + value % 10);
}

QString amPmLabel(qint64 wallMinute)
{
    // Rounding down keeps the minute of the day within 0 to 1439 for negative minutes too: -1 lies
    // in day -1 and gives 1439, "PM 11:59".
    const int ofDay = int(wallMinute - floorDiv(wallMinute, 1440) * 1440);
    const int hour = ofDay / 60;
    QString label;
    label.reserve(8);
    label += hour <= 11 ? u"AM "_s : u"PM "_s;
    // Hours 0 and 12 both show as 12: minute 5 gives "AM 12:05", 735 gives "PM 12:15" and 780
    // gives "PM 01:00".
    appendTwoDigits(label, hour % 12 == 0 ? 12 : hour % 12);
    label += u':';
    appendTwoDigits(label, ofDay % 60);
    return label;
}

QString checkOutLabel(qint64 wallMinute, qint64 rowDay, bool overnight)
{
    QString label = amPmLabel(wallMinute);
    const qint64 day = floorDiv(wallMinute, 1440);
    // The weekday is that of the check-out itself. It is added when an overnight check-out lies on
    // another day than its row, since the bare time would read as the row's own day.
    if (overnight && day != rowDay)
        label += u" ("_s + weekdayArLabel(civil::isoWeekday(civil::fromDayNumber(day))) + u')';
    return label;
}

QString dayLabel(qint64 dayNumber)
{
    const CivilDate date = civil::fromDayNumber(dayNumber);
    QString dayMonth;
    appendTwoDigits(dayMonth, date.day);
    dayMonth += u'/';
    appendTwoDigits(dayMonth, date.month);
    //: A text of the employee month attendance stats.
    return QCoreApplication::translate("EmployeeMonthAttendance", "%1، %2")
        .arg(weekdayArLabel(civil::isoWeekday(date)), dayMonth);
}

// Shift placement in minute numbers of the wall clock.
struct Shift
{
    ShiftTimes times;

    [[nodiscard]] bool overnight() const { return times.isOvernight(); }
    [[nodiscard]] qint64 workDayOf(qint64 wall) const { return times.workDayOf(wall); }
    [[nodiscard]] bool isLate(qint64 wall) const { return times.isCheckInLateAt(wall); }
    [[nodiscard]] bool checkoutBelongsTo(qint64 wall, qint64 day) const
    {
        // The window belongs to one work day, so the same check-out can be inside it for one day
        // and outside for another.
        return OvernightCheckoutWindow::of(times, day).holds(wall);
    }
    [[nodiscard]] qint64 loneCheckoutDay(qint64 wall) const { return checkoutWorkDay(times, wall); }
};

enum class PunchKind : quint8 { checkIn, checkOut, other };

// One record reduced to what the filing needs: row points back into the input, ms decides the
// order, and wall decides days, windows and lateness. Readers skip a punch whose slot is still -1.
struct Punch
{
    qsizetype row = 0;
    qint64 ms = 0;
    qint64 wall = 0;
    qint64 anchor = 0; // check-ins of an overnight shift
    int slot = -1; // day of the month (0-based) it is filed under; -1 when dropped
    int seq = 0; // filing order within the whole map
    PunchKind kind = PunchKind::other;
};

struct DaySlot
{
    bool used = false;
    int checkIns = 0;
    int checkOuts = 0;
    int others = 0;

    // A shift counts as open once a check-in is filed for the day and no check-out is; records of
    // other types play no part.
    [[nodiscard]] bool openShift() const { return checkIns > 0 && checkOuts == 0; }
};

// The day map over indices into the input: no row is copied while the days are worked out.
class DayFiling final
{
public:
    // The list is held by reference and the punches index into it, so it must outlive the filing
    // and stay unchanged. A month outside 1 to 12 has no days, so slotOf then drops all records.
    DayFiling(const QList<AttendanceListRow> &rows, int month, int year, const Shift &shift)
        : _rows(rows)
        , _shift(shift)
        , _first(civil::dayNumber(CivilDate {year, month, 1}))
        , _days(month >= 1 && month <= 12 ? civil::daysInMonth(year, month) : 0)
    {
        _punches.reserve(size_t(rows.size()));
        if (shift.overnight())
            _fileOvernight();
        else
            _fileDayShift();
    }

    [[nodiscard]] qint64 firstDay() const { return _first; }
    [[nodiscard]] int dayCount() const { return _days; }
    [[nodiscard]] const std::vector<int> &order() const { return _order; }
    [[nodiscard]] const std::array<DaySlot, 31> &daySlots() const { return _slots; }
    [[nodiscard]] const std::vector<Punch> &punches() const { return _punches; }

private:
    static PunchKind kindOf(const AttendanceListRow &row)
    {
        if (row.attendanceType == u"check_in")
            return PunchKind::checkIn;
        if (row.attendanceType == u"check_out")
            return PunchKind::checkOut;
        return PunchKind::other;
    }

    [[nodiscard]] int slotOf(qint64 day) const
    {
        // In a month of 30 days the 1st gives 0 and the 30th gives 29; the day before and the day
        // after both give -1.
        return day >= _first && day < _first + _days ? int(day - _first) : -1;
    }

    // Expects a slot that slotOf accepted and must run once per punch, since it raises the
    // counters of the day. The first punch of a day also enters the day into the order, which
    // therefore follows the filing and not the calendar.
    void _file(Punch &punch, int slot)
    {
        DaySlot &day = _slots.at(size_t(slot));
        if (!day.used) {
            day.used = true;
            _order.push_back(slot);
        }
        punch.slot = slot;
        punch.seq = _nextSeq++;
        switch (punch.kind) {
        case PunchKind::checkIn:
            ++day.checkIns;
            break;
        case PunchKind::checkOut:
            ++day.checkOuts;
            break;
        case PunchKind::other:
            ++day.others;
            break;
        }
    }

    // The work date decides the day and the time stamp gives just the time, so a check-out stamped
    // after midnight stays with its work date.
    void _fileDayShift()
    {
        OrgWallClock &clock = wallClock();
        for (qsizetype i = 0; i < _rows.size(); ++i) {
            const AttendanceListRow &row = _rows.at(i);
            const int slot = slotOf(clock.dayNumber(row.workDate));
            if (slot < 0)
                continue;
            Punch punch;
            punch.row = i;
            punch.ms = row.timestamp.toMSecsSinceEpoch();
            punch.wall = clock.wallMinute(punch.ms);
            punch.kind = kindOf(row);
            _punches.push_back(punch);
            _file(_punches.back(), slot);
        }
    }

    // Ignores the work date and derives the days from the time stamps. The steps depend on each
    // other: the sort puts the check-ins in front and in time order, the split sets the boundary
    // the accessors use, the pairing serves the check-ins, and the last step handles the
    // check-outs still free.
    void _fileOvernight()
    {
        OrgWallClock &clock = wallClock();
        for (qsizetype i = 0; i < _rows.size(); ++i) {
            const AttendanceListRow &row = _rows.at(i);
            const PunchKind kind = kindOf(row);
            // Other types are dropped for an overnight shift. A day shift does file them, so there
            // a day holding nothing else still gets a row.
            if (kind == PunchKind::other)
                continue;
            Punch punch;
            punch.row = i;
            punch.ms = row.timestamp.toMSecsSinceEpoch();
            punch.wall = clock.wallMinute(punch.ms);
            punch.kind = kind;
            // A check-out gets no anchor of its own, as its day follows from the check-in it is
            // matched with or from the orphan step.
            if (kind == PunchKind::checkIn)
                punch.anchor = _shift.workDayOf(punch.wall);
            _punches.push_back(punch);
        }
        // Check-ins first, each kind by time stamp; the input order breaks ties.
        std::stable_sort(_punches.begin(), _punches.end(), [](const Punch &a, const Punch &b) {
            if (a.kind != b.kind)
                return a.kind == PunchKind::checkIn;
            return a.ms < b.ms;
        });
        const auto firstOut = std::find_if(
            _punches.begin(), _punches.end(), [](const Punch &p) { return p.kind == PunchKind::checkOut; });
        // Check-ins take the indices below _inCount and check-outs the rest, which checkOut(j)
        // counts from 0. Without check-outs the search ends at the end and _inCount is the full
        // size.
        _inCount = size_t(firstOut - _punches.begin());
        _used.assign(_punches.size() - _inCount, false);

        _pairCheckIns();
        // A check-out filed alone never lies in the window of an earlier open shift: such a shift's check-in is
        // earlier than the check-out and would have taken it above, so no check-out moves back afterwards.
        _fileOrphanCheckOuts();
    }

    [[nodiscard]] Punch &checkIn(size_t i) { return _punches[i]; }
    [[nodiscard]] Punch &checkOut(size_t j) { return _punches[_inCount + j]; }
    [[nodiscard]] size_t checkOutCount() const { return _punches.size() - _inCount; }

    // A paired check-out is known by employee and time stamp: a copy of it is taken as the same record.
    void _markUsed(size_t j)
    {
        const Punch &out = checkOut(j);
        const QString &employee = _rows.at(out.row).employeeId;
        // Equal time stamps lie side by side after the sort, so walking from j in both directions
        // reaches all copies. A marked copy that is not filed itself keeps slot -1 and shows up
        // nowhere.
        for (size_t k = j; k < checkOutCount() && checkOut(k).ms == out.ms; ++k) {
            if (_rows.at(checkOut(k).row).employeeId == employee)
                _used[k] = true;
        }
        // The comparison happens before the decrement takes effect, so the walk stops after index
        // 0 without reading past the front.
        for (size_t k = j; k-- > 0 && checkOut(k).ms == out.ms;) {
            if (_rows.at(checkOut(k).row).employeeId == employee)
                _used[k] = true;
        }
    }

    // Lets the check-ins choose in time order, each taking the first free check-out that is not
    // before it and lies in the window of its work day. With check-ins at 20:00 and 23:00 and
    // check-outs at 22:00 and 04:00, all in one window, the first takes 22:00 and the second
    // 04:00.
    void _pairCheckIns()
    {
        for (size_t i = 0; i < _inCount; ++i) {
            Punch &in = checkIn(i);
            const int slot = slotOf(in.anchor);
            // A check-in anchored in another month is dropped and claims nothing; a check-out of
            // that shift stays free for the orphan step.
            if (slot < 0)
                continue;
            _file(in, slot);
            for (size_t j = 0; j < checkOutCount(); ++j) {
                const Punch &out = checkOut(j);
                // Whole minutes are compared, so a check-out in the same minute as the check-in
                // still qualifies.
                if (!_used[j] && out.wall >= in.wall && _shift.checkoutBelongsTo(out.wall, in.anchor)) {
                    _markUsed(j);
                    _file(checkOut(j), slot);
                    break;
                }
            }
        }
    }

    // The anchor of the latest earlier check-in whose shift is still open and whose window holds the check-out.
    [[nodiscard]] int _orphanAnchor(const Punch &out) const
    {
        const auto begin = _punches.begin();
        const auto end = begin + qsizetype(_inCount);
        // Relies on the check-ins being sorted by time. The search finds the first one not before
        // the check-out, and stepping back from it visits the earlier ones, latest first. The
        // result is a slot, not a day number.
        auto it = std::lower_bound(begin, end, out.ms, [](const Punch &in, qint64 ms) { return in.ms < ms; });
        while (it != begin) {
            --it;
            const int slot = slotOf(it->anchor);
            if (slot >= 0 && _slots.at(size_t(slot)).openShift() && _shift.checkoutBelongsTo(out.wall, it->anchor))
                return slot;
        }
        return -1;
    }

    void _fileOrphanCheckOuts()
    {
        for (size_t j = 0; j < checkOutCount(); ++j) {
            if (_used[j])
                continue;
            Punch &out = checkOut(j);
            if (const int anchor = _orphanAnchor(out); anchor >= 0) {
                _markUsed(j);
                _file(out, anchor);
                continue;
            }
            // Check-outs left over after the pairing end here, such as a second one of the same
            // night. A day can therefore hold more check-outs than check-ins, or check-outs alone;
            // summarise copes with both.
            if (const int slot = slotOf(_shift.loneCheckoutDay(out.wall)); slot >= 0)
                _file(out, slot);
        }
    }

    const QList<AttendanceListRow> &_rows;
    Shift _shift;
    qint64 _first = 0;
    int _days = 0;
    std::vector<Punch> _punches;
    size_t _inCount = 0;
    std::vector<bool> _used;
    std::array<DaySlot, 31> _slots {};
    std::vector<int> _order;
    int _nextSeq = 0;
};

// What one filed day shows: its earliest check-in and the check-out chosen against it.
struct DaySummary
{
    std::optional<qint64> checkInMs;
    qint64 checkInWall = 0;
    std::optional<qint64> checkOutMs;
    qint64 checkOutWall = 0;
    // Starts at the lowest value so that the first check-out seen replaces it. It is a fallback
    // and has no meaning while the day has no check-out.
    qint64 lastOutMs = std::numeric_limits<qint64>::min();
    qint64 lastOutWall = 0;
};

// Works in three passes because a day shift files records in input order, not by time. The first
// finds the earliest check-in, which the second needs to pick the earliest check-out after it. The
// third falls back to the latest check-out. A check-in at 09:00 with check-outs at 08:50, 13:00
// and 17:00 gives 13:00; with 08:50 alone it gives 08:50.
std::array<DaySummary, 31> summarise(const DayFiling &filing)
{
    std::array<DaySummary, 31> days {};
    for (const Punch &p : filing.punches()) {
        if (p.slot < 0)
            continue;
        DaySummary &day = days.at(size_t(p.slot));
        if (p.kind == PunchKind::checkIn && (!day.checkInMs || p.ms < *day.checkInMs)) {
            day.checkInMs = p.ms;
            day.checkInWall = p.wall;
        } else if (p.kind == PunchKind::checkOut && p.ms >= day.lastOutMs) {
            day.lastOutMs = p.ms;
            day.lastOutWall = p.wall;
        }
    }
    for (const Punch &p : filing.punches()) {
        if (p.slot < 0 || p.kind != PunchKind::checkOut)
            continue;
        DaySummary &day = days.at(size_t(p.slot));
        if (day.checkInMs && p.ms > *day.checkInMs && (!day.checkOutMs || p.ms < *day.checkOutMs)) {
            day.checkOutMs = p.ms;
            day.checkOutWall = p.wall;
        }
    }
    for (const int slot : filing.order()) {
        DaySummary &day = days.at(size_t(slot));
        // The count guards the fallback: without a filed check-out lastOutMs would still hold its
        // starting value.
        if (!day.checkOutMs && filing.daySlots().at(size_t(slot)).checkOuts > 0) {
            day.checkOutMs = day.lastOutMs;
            day.checkOutWall = day.lastOutWall;
        }
    }
    return days;
}

QString noneText()
{
    //: A text of the employee month attendance stats.
    return QCoreApplication::translate("EmployeeMonthAttendance", "لا يوجد");
}

const QString &dashText()
{
    static const QString text = u"—"_s;
    return text;
}

// Serves leave days without any filed record. A leave day with records keeps its times and has
// just its status replaced.
EmployeeMonthAttendanceDayRow leaveRowWithoutTimes(qint64 day)
{
    //: A text of the employee month attendance stats.
    return {civil::fromDayNumber(day), dayLabel(day), QCoreApplication::translate("EmployeeMonthAttendance", "إجازة"),
        attendance_status_rgb::leave, dashText(), dashText(), AttendanceDayStatus::leave};
}

} // namespace

QString weekdayArLabel(int isoWeekday)
{
    if (isoWeekday < 1 || isoWeekday > 7)
        return {};
    return QCoreApplication::translate("EmployeeMonthAttendance", kWeekdayNames.at(size_t(isoWeekday - 1)));
}

QString formatAttendanceAmPm(const QDateTime &instant)
{
    return amPmLabel(wallClock().wallMinute(instant));
}

QString formatCheckOutForShiftDay(
    const QDateTime &checkOut, const CivilDate &rowDate, const ShiftTimeText &workEnd, const ShiftTimeText &workStart)
{
    return checkOutLabel(
        wallClock().wallMinute(checkOut), civil::dayNumber(rowDate), isOvernightShift(workStart, workEnd));
}

// Works from the time stamp of the record, not its work date, and treats a check-out the same way
// as a check-in.
CivilDate shiftAnchorForAttendanceRow(
    const AttendanceListRow &row, const ShiftTimeText &workEnd, const ShiftTimeText &workStart)
{
    const Shift shift {ShiftTimes::fromHhmm(workStart, workEnd)};
    return civil::fromDayNumber(shift.workDayOf(wallClock().wallMinute(row.timestamp)));
}

// Judges a record by itself. For an overnight shift buildAttendanceByDay may file a check-out
// under another day, because there it follows its check-in.
CivilDate attendanceRowDayKey(
    const AttendanceListRow &row, const ShiftTimeText &workEnd, const ShiftTimeText &workStart)
{
    if (isOvernightShift(workStart, workEnd))
        return shiftAnchorForAttendanceRow(row, workEnd, workStart);
    return civil::fromDayNumber(wallClock().dayNumber(row.workDate));
}

// The entries come in the order in which the days were first filed, not by date, so a caller that
// needs calendar order must sort them.
AttendanceByDay buildAttendanceByDay(const QList<AttendanceListRow> &rows, int month, int year,
    const ShiftTimeText &workEnd, const ShiftTimeText &workStart)
{
    const DayFiling filing(rows, month, year, Shift {ShiftTimes::fromHhmm(workStart, workEnd)});
    std::vector<const Punch *> filed;
    for (const Punch &p : filing.punches()) {
        if (p.slot >= 0)
            filed.push_back(&p);
    }
    // Overnight punches are stored as all check-ins followed by all check-outs. Sorting by filing
    // number puts a paired check-out right behind its check-in again; for a day shift it keeps the
    // input order.
    std::sort(filed.begin(), filed.end(), [](const Punch *a, const Punch *b) { return a->seq < b->seq; });
    AttendanceByDay byDay;
    byDay.reserve(qsizetype(filing.order().size()));
    for (const int slot : filing.order()) {
        AttendanceDayEntry entry {civil::fromDayNumber(filing.firstDay() + slot), {}};
        for (const Punch *p : filed) {
            if (p->slot == slot)
                entry.rows.append(rows.at(p->row));
        }
        byDay.append(std::move(entry));
    }
    return byDay;
}

// Builds rows and counters under different rules. Any day with a filed record gets a row, even a
// day off or one outside the counted range, while the counters take in just the working days from
// the creation date to today. Days without records are filled in afterwards where the row is still
// empty.
EmployeeMonthAttendanceStats computeEmployeeMonthAttendanceStats(const QList<AttendanceListRow> &rows,
    const std::optional<QDateTime> &createdAt, const QSet<QDate> &leaveDates, const CivilDate &today, int month,
    int year, const ShiftTimeText &workEnd, const ShiftTimeText &workStart, const QList<int> &workingWeekdays)
{
    const Shift shift {ShiftTimes::fromHhmm(workStart, workEnd)};
    const DayFiling filing(rows, month, year, shift);
    const qint64 first = filing.firstDay();
    const int days = filing.dayCount();
    const qint64 last = first + days - 1;

    quint32 leaveMask = 0;
    for (const QDate &leave : leaveDates) {
        const qint64 day = civil::dayNumber(CivilDate::fromQDate(leave));
        // The range check must come before the shift, as a distance outside the width of the mask
        // would be undefined. Bit 0 stands for the 1st, so a leave on the 5th sets bit 4, and 31
        // days fit into 32 bits.
        if (leave.isValid() && day >= first && day <= last)
            leaveMask |= 1u << (day - first);
    }
    const auto isLeave = [&](int slot) { return (leaveMask >> slot & 1u) != 0; };
    unsigned workingMask = 0;
    for (const int weekday : workingWeekdays) {
        // The bit number is the ISO weekday itself and bit 0 stays unused: Sunday to Thursday sets
        // bits 7, 1, 2, 3 and 4, which is 158.
        if (weekday >= 1 && weekday <= 7)
            workingMask |= 1u << weekday;
    }
    const int firstWeekday = civil::isoWeekday(civil::fromDayNumber(first));
    // Steps the weekday on from that of the 1st. In a month starting on Friday, 5, slot 2 gives (4
    // + 2) % 7 + 1 = 7, Sunday, and slot 3 gives 7 % 7 + 1 = 1, Monday.
    const auto isWorking = [&](int slot) { return (workingMask >> ((firstWeekday - 1 + slot) % 7 + 1) & 1u) != 0; };

    // The counted range, as slots of the month; empty when rangeLast < rangeFirst.
    const qint64 todayNumber = civil::dayNumber(today);
    int rangeFirst = 0;
    // Today is included: on the 10th the last slot is 9, and a working day still without a
    // check-in already counts as absent. A month after today gives -1 and thus no range, a past
    // month runs to its last day.
    int rangeLast = todayNumber < first ? -1 : int(std::min(todayNumber, last) - first);
    if (createdAt && createdAt->isValid()) {
        const qint64 created = wallClock().dayNumber(*createdAt);
        if (created > last)
            rangeLast = -1; // a month before the employee existed counts nothing
        else if (created > first)
            rangeFirst = int(created - first);
    }

    const std::array<DaySummary, 31> summaries = summarise(filing);
    std::array<std::optional<EmployeeMonthAttendanceDayRow>, 31> dayRows {};
    for (const int slot : filing.order()) {
        const DaySummary &summary = summaries.at(size_t(slot));
        const qint64 day = first + slot;
        // The status starts as no check-in, which stands unless a check-in or a leave replaces it
        // below.
        EmployeeMonthAttendanceDayRow row {
            civil::fromDayNumber(day), dayLabel(day), {}, 0, {}, {}, AttendanceDayStatus::noCheckIn};
        if (!summary.checkInMs) {
            row.statusText = QCoreApplication::translate("EmployeeMonthAttendance", "لا تسجيل دخول");
            row.statusColor = attendance_status_rgb::absent;
            row.checkInText = noneText();
            row.checkOutText = summary.checkOutMs ? amPmLabel(summary.checkOutWall) : noneText();
        } else {
            row.checkInText = amPmLabel(summary.checkInWall);
            if (!summary.checkOutMs) {
                // A day without a check-out has its own status and text but takes the colour of a
                // late day and is counted in lateDays.
                row.status = AttendanceDayStatus::noCheckOut;
                row.statusText = QCoreApplication::translate("EmployeeMonthAttendance", "لم يُسجَّل انصراف");
                row.statusColor = attendance_status_rgb::late;
                row.checkOutText = noneText();
            } else {
                const bool late = shift.isLate(summary.checkInWall);
                row.status = late ? AttendanceDayStatus::late : AttendanceDayStatus::onTime;
                //: The status of a late arrival on a day row of an employee's month of attendance.
                const QString lateText = QCoreApplication::translate("EmployeeMonthAttendance", "وصول متأخر");
                //: The status of an arrival on time on a day row of an employee's month of attendance.
                const QString onTimeText = QCoreApplication::translate("EmployeeMonthAttendance", "على الوقت");
                row.statusText = late ? lateText : onTimeText;
                row.statusColor = late ? attendance_status_rgb::late : attendance_status_rgb::onTime;
                row.checkOutText = checkOutLabel(summary.checkOutWall, day, shift.overnight());
            }
        }
        // Comes last so that leave overrides whatever the records gave, while the recorded times
        // stay visible.
        if (isLeave(slot)) {
            row.status = AttendanceDayStatus::leave;
            //: A text of the employee month attendance stats.
            row.statusText = QCoreApplication::translate("EmployeeMonthAttendance", "إجازة");
            row.statusColor = attendance_status_rgb::leave;
        }
        dayRows.at(size_t(slot)) = std::move(row);
    }

    EmployeeMonthAttendanceStats stats;
    for (int slot = rangeFirst; slot <= rangeLast; ++slot) {
        if (!isWorking(slot))
            continue;
        // Each counted day lands in one branch below, so workDays equals presentDays plus
        // absentDays, and presentDays equals leaveDays, lateDays and onTimeDays together. The
        // branch average divides presentDays by workDays and relies on this.
        ++stats.workDays;
        const DaySummary &summary = summaries.at(size_t(slot));
        if (isLeave(slot)) {
            ++stats.leaveDays;
            ++stats.presentDays;
        } else if (summary.checkInMs) {
            ++stats.presentDays;
            if (!summary.checkOutMs || shift.isLate(summary.checkInWall))
                ++stats.lateDays;
            else
                ++stats.onTimeDays;
        } else {
            // A day holding check-outs alone is absent in the counters, although its row says that
            // the check-in is missing.
            ++stats.absentDays;
        }
        // Rows built from records are left alone. A day off without records passes the loop
        // unfilled and gets no absent row.
        if (!dayRows.at(size_t(slot))) {
            dayRows.at(size_t(slot)) = isLeave(slot)
                ? leaveRowWithoutTimes(first + slot)
                : EmployeeMonthAttendanceDayRow {civil::fromDayNumber(first + slot), dayLabel(first + slot),
                    //: A text of the employee month attendance stats.
                    QCoreApplication::translate("EmployeeMonthAttendance", "غائب"), attendance_status_rgb::absent,
                    noneText(), noneText(), AttendanceDayStatus::absent};
        }
    }
    // Leave on a day off or outside the counted range still gets a row here, without adding to
    // leaveDays.
    for (int slot = 0; slot < days; ++slot) {
        if (isLeave(slot) && !dayRows.at(size_t(slot)))
            dayRows.at(size_t(slot)) = leaveRowWithoutTimes(first + slot);
    }

    stats.rows.reserve(days);
    // Running backwards puts the newest day first, the order the log's day list takes over; slots
    // still empty are left out.
    for (int slot = days - 1; slot >= 0; --slot) {
        if (auto &row = dayRows.at(size_t(slot)))
            stats.rows.append(std::move(*row));
    }
    return stats;
}

} // namespace corvantile
