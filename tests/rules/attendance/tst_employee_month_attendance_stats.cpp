/*
 * Checks one employee's attendance statistics for a month against days of March 2025 worked out by
 * hand. Tests build records from organisation wall-clock texts with in() and out(), pass them
 * mostly through march() to computeEmployeeMonthAttendanceStats, then compare the totals and the
 * per-day rows with checkRow() and checkInvariants(). The expectations differ by shift mode: a day
 * shift files a record by its work date, an overnight shift by its time stamp. The grouping by
 * day, the day keys and the label formatters are also called directly. Apart from constants the
 * tests share no state, so they can run in any order.
 */
#include "core/civil_day_math.h"
#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_row.h"
#include "rules/employee_month_attendance_stats.h"
#include "support/machine_zones.h"

#include <QHash>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

using Rows = QList<AttendanceListRow>;
using Text = std::optional<QString>;

// Weekdays use Qt's numbering, where 1 is Monday and 7 is Sunday, so the working week starts with
// 7. Friday (5) and Saturday (6) are the days off.
const QList<int> kSundayToThursday {7, 1, 2, 3, 4};
// kNight to kMorning is the overnight shift, because its end is earlier on the clock than its
// start; kDayStart to kDayEnd stays within one date.
const Text kNight = u"22:00"_s;
const Text kMorning = u"06:00"_s;
const Text kDayStart = u"09:00"_s;
const Text kDayEnd = u"17:00"_s;

// The organisation's wall clock ("2025-03-10 21:58[:ss]") as a UTC instant.
QDateTime baghdad(const QString &wall)
{
    // The form with seconds is tried first, as a text without them does not match it and falls
    // through to the shorter form.
    QDateTime value = QDateTime::fromString(wall, u"yyyy-MM-dd HH:mm:ss"_s);
    if (!value.isValid())
        value = QDateTime::fromString(wall, u"yyyy-MM-dd HH:mm"_s);
    // A mistyped literal stops a debug build here instead of turning into an invalid instant that
    // the tests would then compare.
    Q_ASSERT(value.isValid());
    // The parsed value carries the machine's local zone, so only its date and time are kept and
    // read again in the organisation's zone. With Baghdad at UTC+3, "2025-03-10 21:58" becomes
    // 18:58 UTC on the same day.
    return QDateTime(value.date(), value.time(), OrganizationTimezone::zone()).toUTC();
}

// A record as the server sends it: the work date at UTC midnight of the day whose shift it belongs to.
AttendanceListRow punch(const QString &type, const QString &wall, const QString &workDate = {})
{
    // Fills just the fields set here. The id joins type and wall text, so two punches of the same
    // type at the same written time would share an id.
    AttendanceListRow row;
    row.id = type + wall;
    row.employeeId = u"e1"_s;
    row.attendanceType = type;
    row.timestamp = baghdad(wall);
    // Without an explicit work date the calendar date of the wall text is used, which is its first
    // ten characters. Punches after midnight in an overnight shift usually pass the evening's date
    // instead.
    const QString date = workDate.isEmpty() ? wall.left(10) : workDate;
    row.workDate = QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0), QTimeZone::utc());
    return row;
}

// Builds a check-in; workDate is needed only when the record is filed under another day than the
// one it was stamped on.
AttendanceListRow in(const QString &wall, const QString &workDate = {})
{
    return punch(u"check_in"_s, wall, workDate);
}

AttendanceListRow out(const QString &wall, const QString &workDate = {})
{
    return punch(u"check_out"_s, wall, workDate);
}

// Fixes the month to March 2025 and the week to Sunday to Thursday. This helper takes start before
// end, while the function under test takes end before start; both have the same type, so the
// compiler would not notice a swap.
EmployeeMonthAttendanceStats march(const Rows &rows, const CivilDate &today, const Text &start, const Text &end,
    const QSet<QDate> &leave = {}, const std::optional<QDateTime> &createdAt = {})
{
    return computeEmployeeMonthAttendanceStats(rows, createdAt, leave, today, 3, 2025, end, start, kSundayToThursday);
}

// Returns a pointer into stats.rows, or null when the day has no row. The stats object must
// outlive the pointer, so do not pass a temporary.
const EmployeeMonthAttendanceDayRow *rowOf(const EmployeeMonthAttendanceStats &stats, int day)
{
    for (const auto &row : stats.rows) {
        if (row.date == CivilDate {2025, 3, day})
            return &row;
    }
    return nullptr;
}

// Relations that hold for every result, whatever the shift or range. With leave on two counted
// days, for example, 9 work days and 3 present give 6 absent, and 1 on time plus 0 late equals 3
// present minus 2 on leave.
void checkInvariants(const EmployeeMonthAttendanceStats &stats)
{
    QCOMPARE(stats.absentDays, stats.workDays - stats.presentDays);
    QCOMPARE(stats.onTimeDays + stats.lateDays, stats.presentDays - stats.leaveDays);
    // Starting at 1 lets empty and single-row lists pass. The strict comparison also rejects two
    // rows for the same date.
    for (qsizetype i = 1; i < stats.rows.size(); ++i)
        QVERIFY2(stats.rows.at(i - 1).date > stats.rows.at(i).date, "rows run newest first, one per date");
}

// The visible parts of one expected row, in the order the brace lists of the tests give them.
struct Shown
{
    QString status;
    quint32 colour = 0;
    QString checkIn;
    QString checkOut;
};

// The status each shown text stands for: what the log's filters and the manager's menu go by.
AttendanceDayStatus statusNamed(const QString &text)
{
    // The keys must match the displayed texts exactly, vowel marks included, since checkRow()
    // looks up the expected status by text.
    static const QHash<QString, AttendanceDayStatus> named {{u"غائب"_s, AttendanceDayStatus::absent},
        {u"لا تسجيل دخول"_s, AttendanceDayStatus::noCheckIn}, {u"لم يُسجَّل انصراف"_s, AttendanceDayStatus::noCheckOut},
        {u"وصول متأخر"_s, AttendanceDayStatus::late}, {u"على الوقت"_s, AttendanceDayStatus::onTime},
        {u"إجازة"_s, AttendanceDayStatus::leave}};
    // An unknown text gives -1. Without this default QHash would return the value 0, which may be
    // a real status and could hide a wrong text.
    return named.value(text, AttendanceDayStatus(-1));
}

// Text and status value are compared separately, so neither can change without the other. The
// colour is given on its own because statuses share colours: a missing check-out uses the late
// colour and a missing check-in the absent one.
void checkRow(const EmployeeMonthAttendanceStats &stats, int day, const Shown &expected)
{
    const EmployeeMonthAttendanceDayRow *row = rowOf(stats, day);
    // Returns from this helper when there is no row, so the pointer is not dereferenced below.
    QVERIFY2(row, qPrintable(u"no row for the %1th"_s.arg(day)));
    QCOMPARE(row->statusText, expected.status);
    QCOMPARE(row->status, statusNamed(expected.status));
    QCOMPARE(row->statusColor, expected.colour);
    QCOMPARE(row->checkInText, expected.checkIn);
    QCOMPARE(row->checkOutText, expected.checkOut);
}

// A day-shift March: the 3rd complete and on time, the 4th late, the 18th without check-out, the 20th early.
Rows dayShiftMarch()
{
    // All four dates are work days. The 18th starts 40 seconds into the first minute, which is not
    // late, yet the day is counted in lateDays because its check-out is missing.
    return {in(u"2025-03-03 08:55"_s), out(u"2025-03-03 17:05"_s), in(u"2025-03-04 09:10"_s),
        out(u"2025-03-04 17:00"_s), in(u"2025-03-18 09:00:40"_s), in(u"2025-03-20 08:50"_s),
        out(u"2025-03-20 17:00"_s)};
}

} // namespace

// The countedRange table keeps both types in its columns, whose values pass through Qt's meta-type
// system.
Q_DECLARE_METATYPE(CivilDate)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

class TestEmployeeMonthAttendanceStats final : public QObject
{
    Q_OBJECT

private slots:
    void overnightWorkedExample();
    // Qt Test finds the table of a test by the suffix _data and calls the test once per table row,
    // so both names must change together.
    void countedRange_data();
    void countedRange();
    void leaveDays();
    void recordedFridayGetsARowButNoCount();
    void dayShiftLatenessIsDecidedByTheFirstCheckIn_data();
    void dayShiftLatenessIsDecidedByTheFirstCheckIn();
    void overnightWindowEndsThreeHoursAfterTheShift();
    void twoCheckInsAndOneCheckOutPairWithTheFirst();
    void rowsOfOtherMonthsAndTypesAreIgnored();
    void timeLabels_data();
    void timeLabels();
    void dayKeysFollowTheShiftMode();
};

// Walks a 22:00 to 06:00 shift through complete, late and half-recorded nights. A check-out counts
// for the evening before up to 09:00: 08:50 on the 13th closes the 12th, but 09:30 on the 17th is
// too late for the 16th and leaves both days incomplete.
void TestEmployeeMonthAttendanceStats::overnightWorkedExample()
{
    const Rows rows {
        in(u"2025-03-10 21:58"_s),
        out(u"2025-03-11 06:05"_s, u"2025-03-10"_s),
        in(u"2025-03-13 00:40"_s, u"2025-03-12"_s),
        out(u"2025-03-13 08:50"_s, u"2025-03-12"_s),
        in(u"2025-03-16 22:05"_s),
        out(u"2025-03-17 09:30"_s),
        out(u"2025-03-19 07:30"_s, u"2025-03-18"_s),
    };
    const EmployeeMonthAttendanceStats stats = march(rows, {2025, 4, 2}, kNight, kMorning);

    // The check-out falls on the next calendar day, so its label names that weekday, Tuesday.
    checkRow(stats, 10, {u"على الوقت"_s, attendance_status_rgb::onTime, u"PM 09:58"_s, u"AM 06:05 (الثلاثاء)"_s});
    QCOMPARE(rowOf(stats, 10)->dayLabel, u"الاثنين، 10/03"_s);
    checkRow(stats, 12, {u"وصول متأخر"_s, attendance_status_rgb::late, u"AM 12:40"_s, u"AM 08:50 (الخميس)"_s});
    // The check-in at 22:05 is late as well, but the missing check-out decides the status shown.
    checkRow(stats, 16, {u"لم يُسجَّل انصراف"_s, attendance_status_rgb::late, u"PM 10:05"_s, u"لا يوجد"_s});
    checkRow(stats, 17, {u"لا تسجيل دخول"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"AM 09:30"_s});
    // The check-out was made on the 19th, yet without a check-in it is shown with no weekday.
    checkRow(stats, 18, {u"لا تسجيل دخول"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"AM 07:30"_s});
    checkRow(stats, 11, {u"غائب"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});
    // Nothing is filed under the calendar days of the early-hour records.
    checkRow(stats, 13, {u"غائب"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});
    checkRow(stats, 19, {u"غائب"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});

    // March 2025 has 22 days of Sunday to Thursday; the 10th, 12th and 16th have a check-in.
    QCOMPARE(stats.workDays, 22);
    QCOMPARE(stats.presentDays, 3);
    QCOMPARE(stats.onTimeDays, 1);
    QCOMPARE(stats.lateDays, 2);
    // 22 - 3 = 19 includes the 17th and 18th, since a lone check-out does not make a day present.
    QCOMPARE(stats.absentDays, 19);
    QCOMPARE(stats.leaveDays, 0);
    QCOMPARE(stats.rows.size(), 22);
    checkInvariants(stats);

    // Takes the shift end before the start, like the statistics function. The entries run oldest
    // first and cover only days with records, whereas the statistics rows run newest first and
    // include absent days.
    const AttendanceByDay byDay = buildAttendanceByDay(rows, 3, 2025, kMorning, kNight);
    QList<CivilDate> dates;
    for (const AttendanceDayEntry &entry : byDay)
        dates.append(entry.date);
    QCOMPARE(dates, (QList<CivilDate> {{2025, 3, 10}, {2025, 3, 12}, {2025, 3, 16}, {2025, 3, 17}, {2025, 3, 18}}));
    QCOMPARE(byDay.first().rows.size(), 2);
    QCOMPARE(byDay.first().rows.at(1).timestamp, rows.at(1).timestamp);
}

// Varies the first and last day that count while the records stay the same. Values are matched to
// columns by position and type, so the qint64 and qsizetype casts must follow the column
// declarations.
void TestEmployeeMonthAttendanceStats::countedRange_data()
{
    QTest::addColumn<CivilDate>("today");
    QTest::addColumn<std::optional<QDateTime>>("createdAt");
    QTest::addColumn<qint64>("workDays");
    QTest::addColumn<qint64>("presentDays");
    QTest::addColumn<qint64>("onTimeDays");
    QTest::addColumn<qint64>("lateDays");
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<int>("firstAbsentDay"); // 0: none listed

    // With no creation instant the count starts on the 1st of the month.
    const std::optional<QDateTime> none;
    QTest::newRow("past month counts every day")
        << CivilDate {2025, 4, 10} << none << qint64(22) << qint64(4) << qint64(2) << qint64(2) << qsizetype(22) << 2;
    // Through Wednesday the 12th: 2, 3, 4, 5, 6, 9, 10, 11, 12. Recorded days after today still get rows.
    QTest::newRow("today in the month is counted")
        << CivilDate {2025, 3, 12} << none << qint64(9) << qint64(2) << qint64(1) << qint64(1) << qsizetype(11) << 2;
    // Today lies before March, so no day counts; the four rows are the recorded 3rd, 4th, 18th and
    // 20th.
    QTest::newRow("future month counts nothing")
        << CivilDate {2025, 2, 20} << none << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qsizetype(4) << 0;
    // 22:30Z on the 14th is already the 15th in Baghdad (and still the 14th in New York).
    QTest::newRow("created on the 15th") << CivilDate {2025, 4, 10}
                                         << std::optional(QDateTime::fromString(u"2025-03-14T22:30:00Z"_s, Qt::ISODate))
                                         << qint64(12) << qint64(2) << qint64(1) << qint64(1) << qsizetype(14) << 16;
    // A month before the employee existed counts no day, as a future month; its recorded days still get rows.
    QTest::newRow("created in a later month counts nothing")
        << CivilDate {2025, 4, 10} << std::optional(QDateTime::fromString(u"2025-04-03T10:00:00Z"_s, Qt::ISODate))
        << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qsizetype(4) << 0;
}

void TestEmployeeMonthAttendanceStats::countedRange()
{
    QFETCH(CivilDate, today);
    QFETCH(std::optional<QDateTime>, createdAt);
    QFETCH(qint64, workDays);
    QFETCH(qint64, presentDays);
    QFETCH(qint64, onTimeDays);
    QFETCH(qint64, lateDays);
    QFETCH(qsizetype, rows);
    QFETCH(int, firstAbsentDay);

    const EmployeeMonthAttendanceStats stats = march(dayShiftMarch(), today, kDayStart, kDayEnd, {}, createdAt);
    QCOMPARE(stats.workDays, workDays);
    QCOMPARE(stats.presentDays, presentDays);
    QCOMPARE(stats.onTimeDays, onTimeDays);
    QCOMPARE(stats.lateDays, lateDays);
    QCOMPARE(stats.rows.size(), rows);
    int earliestAbsent = 0;
    for (const auto &row : stats.rows) {
        QCOMPARE(row.status, statusNamed(row.statusText));
        // Rows run newest first, so each absent row overwrites a later date and the last one
        // written is the earliest. The value stays 0 when no row is absent.
        if (row.status == AttendanceDayStatus::absent)
            earliestAbsent = row.date.day;
    }
    QCOMPARE(earliestAbsent, firstAbsentDay);
    // Recorded days must have a row even when they lie outside the counted range.
    for (const int recorded : {3, 4, 18, 20})
        QVERIFY(rowOf(stats, recorded));
    checkInvariants(stats);
}

// Leave makes a counted day present but neither on time nor late, and it takes precedence over
// what was recorded.
void TestEmployeeMonthAttendanceStats::leaveDays()
{
    // Leave on the 4th (late check-in recorded), the 11th (nothing recorded), Friday the 21st and the 25th,
    // later in the month than today; a leave day of April is ignored.
    const QSet<QDate> leave {
        QDate(2025, 3, 4), QDate(2025, 3, 11), QDate(2025, 3, 21), QDate(2025, 3, 25), QDate(2025, 4, 1)};
    const EmployeeMonthAttendanceStats stats = march(dayShiftMarch(), {2025, 3, 12}, kDayStart, kDayEnd, leave);

    // The late arrival is replaced by leave, while the recorded times stay visible.
    checkRow(stats, 4, {u"إجازة"_s, attendance_status_rgb::leave, u"AM 09:10"_s, u"PM 05:00"_s});
    // A leave day without records shows a dash, not the "none" text used on absent days.
    checkRow(stats, 11, {u"إجازة"_s, attendance_status_rgb::leave, u"—"_s, u"—"_s});
    checkRow(stats, 21, {u"إجازة"_s, attendance_status_rgb::leave, u"—"_s, u"—"_s});
    checkRow(stats, 25, {u"إجازة"_s, attendance_status_rgb::leave, u"—"_s, u"—"_s});
    QCOMPARE(stats.workDays, 9);
    // Only the 4th and 11th are work days up to today, the 12th. The 21st is a Friday and the 25th
    // is still to come, so they get rows without being counted.
    QCOMPARE(stats.leaveDays, 2);
    // The 3rd was worked and the 4th and 11th are leave, which leaves 9 - 3 = 6 absent days.
    QCOMPARE(stats.presentDays, 3);
    QCOMPARE(stats.onTimeDays, 1);
    QCOMPARE(stats.lateDays, 0);
    QCOMPARE(stats.absentDays, 6);
    checkInvariants(stats);
}

void TestEmployeeMonthAttendanceStats::recordedFridayGetsARowButNoCount()
{
    const Rows rows {in(u"2025-03-07 08:59"_s), out(u"2025-03-07 17:00"_s)};
    const EmployeeMonthAttendanceStats stats = march(rows, {2025, 4, 1}, kDayStart, kDayEnd);

    checkRow(stats, 7, {u"على الوقت"_s, attendance_status_rgb::onTime, u"AM 08:59"_s, u"PM 05:00"_s});
    QCOMPARE(rowOf(stats, 7)->dayLabel, u"الجمعة، 07/03"_s);
    // The row says on time, but a day off raises no total. It only adds a row: 22 work days plus
    // this Friday make 23.
    QCOMPARE(stats.presentDays, 0);
    QCOMPARE(stats.absentDays, 22);
    QCOMPARE(stats.rows.size(), 23);
    checkInvariants(stats);
}

// The records are deliberately not always in time order, so the result has to depend on the time
// stamps and not on list positions.
void TestEmployeeMonthAttendanceStats::dayShiftLatenessIsDecidedByTheFirstCheckIn_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("checkIn");
    QTest::addColumn<QString>("checkOut");

    QTest::newRow("45 seconds into the start minute is on time")
        << Rows {in(u"2025-03-10 09:00:45"_s), out(u"2025-03-10 17:00"_s)} << u"على الوقت"_s << u"AM 09:00"_s
        << u"PM 05:00"_s;
    QTest::newRow("the next minute is late") << Rows {in(u"2025-03-10 09:01:00"_s), out(u"2025-03-10 17:00"_s)}
                                             << u"وصول متأخر"_s << u"AM 09:01"_s << u"PM 05:00"_s;
    // The 08:58 check-in comes last in the list but is the earliest, so it is the one shown and
    // judged.
    QTest::newRow("a later second check-in changes nothing")
        << Rows {in(u"2025-03-10 09:30"_s), out(u"2025-03-10 17:00"_s), in(u"2025-03-10 08:58"_s)} << u"على الوقت"_s
        << u"AM 08:58"_s << u"PM 05:00"_s;
    // With no check-out after 09:00, the one at 08:30 is shown instead of none.
    QTest::newRow("only a check-out before the check-in shows that one") << Rows {in(u"2025-03-10 09:00"_s),
        out(u"2025-03-10 08:30"_s)} << u"على الوقت"_s << u"AM 09:00"_s << u"AM 08:30"_s;
    // Of 08:00, 16:00 and 18:00, the first after the 09:00 check-in is 16:00, although 18:00 is
    // listed first and 08:00 is the earliest.
    QTest::newRow("the first check-out after the check-in is shown")
        << Rows {out(u"2025-03-10 18:00"_s), in(u"2025-03-10 09:00"_s), out(u"2025-03-10 08:00"_s),
               out(u"2025-03-10 16:00"_s)}
        << u"على الوقت"_s << u"AM 09:00"_s << u"PM 04:00"_s;
}

void TestEmployeeMonthAttendanceStats::dayShiftLatenessIsDecidedByTheFirstCheckIn()
{
    QFETCH(Rows, rows);
    QFETCH(QString, status);
    QFETCH(QString, checkIn);
    QFETCH(QString, checkOut);

    const EmployeeMonthAttendanceStats stats = march(rows, {2025, 3, 31}, kDayStart, kDayEnd);
    const EmployeeMonthAttendanceDayRow *row = rowOf(stats, 10);
    QVERIFY(row);
    QCOMPARE(row->statusText, status);
    QCOMPARE(row->checkInText, checkIn);
    QCOMPARE(row->checkOutText, checkOut);
    QCOMPARE(stats.presentDays, 1);
    // The 10th is the only recorded day, so the month's late total is 1 or 0 according to that row
    // alone.
    QCOMPARE(stats.lateDays, status == u"وصول متأخر" ? 1 : 0);
    checkInvariants(stats);
}

// Pins the edge of the check-out window: 06:00 plus three hours is 09:00, which still belongs to
// the evening before, while 09:01 belongs to its own date.
void TestEmployeeMonthAttendanceStats::overnightWindowEndsThreeHoursAfterTheShift()
{
    const Rows rows {in(u"2025-03-10 22:00"_s), out(u"2025-03-11 09:00"_s, u"2025-03-10"_s), in(u"2025-03-11 22:00"_s),
        out(u"2025-03-12 09:01"_s)};
    const EmployeeMonthAttendanceStats stats = march(rows, {2025, 3, 31}, kNight, kMorning);

    checkRow(stats, 10, {u"على الوقت"_s, attendance_status_rgb::onTime, u"PM 10:00"_s, u"AM 09:00 (الثلاثاء)"_s});
    checkRow(stats, 11, {u"لم يُسجَّل انصراف"_s, attendance_status_rgb::late, u"PM 10:00"_s, u"لا يوجد"_s});
    checkRow(stats, 12, {u"لا تسجيل دخول"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"AM 09:01"_s});
    QCOMPARE(stats.onTimeDays, 1);
    // This is the 11th: its check-in at 22:00 was punctual, but a night without check-out counts
    // as late.
    QCOMPARE(stats.lateDays, 1);
    checkInvariants(stats);
}

void TestEmployeeMonthAttendanceStats::twoCheckInsAndOneCheckOutPairWithTheFirst()
{
    const Rows rows {in(u"2025-03-10 22:10"_s), out(u"2025-03-11 06:00"_s, u"2025-03-10"_s), in(u"2025-03-10 21:50"_s)};
    const EmployeeMonthAttendanceStats stats = march(rows, {2025, 3, 31}, kNight, kMorning);

    checkRow(stats, 10, {u"على الوقت"_s, attendance_status_rgb::onTime, u"PM 09:50"_s, u"AM 06:00 (الثلاثاء)"_s});
    // The 06:00 check-out must not be filed under the 11th; an absent row and no row are both
    // accepted.
    QVERIFY(!rowOf(stats, 11) || rowOf(stats, 11)->statusText == u"غائب");
    const AttendanceByDay byDay = buildAttendanceByDay(rows, 3, 2025, kMorning, kNight);
    QCOMPARE(byDay.size(), 1);
    // All three records belong to the night of the 10th, and the second check-in is kept even
    // though it has no partner.
    QCOMPARE(byDay.first().rows.size(), 3);
    // The check-out is filed right after the check-in it pairs with.
    QCOMPARE(byDay.first().rows.at(0).timestamp, rows.at(2).timestamp);
    QCOMPARE(byDay.first().rows.at(1).attendanceType, u"check_out"_s);
    QCOMPARE(stats.onTimeDays, 1);
    checkInvariants(stats);
}

// Runs the same three odd records through both shift modes, which file two of them differently.
void TestEmployeeMonthAttendanceStats::rowsOfOtherMonthsAndTypesAreIgnored()
{
    const AttendanceListRow odd = punch(u"manual_note"_s, u"2025-03-05 10:00"_s);
    // Stamped in March but filed under April's first day.
    const AttendanceListRow april = in(u"2025-03-31 23:00"_s, u"2025-04-01"_s);
    const Rows rows {odd, april, in(u"2025-02-27 22:00"_s)};

    const EmployeeMonthAttendanceStats dayShift = march(rows, {2025, 4, 2}, kDayStart, kDayEnd);
    // In a day shift the note still opens its day, so the 5th reads as lacking a check-in and not
    // as absent.
    checkRow(dayShift, 5, {u"لا تسجيل دخول"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});
    // The work date decides here, so the punch stamped on the 31st belongs to April.
    checkRow(dayShift, 31, {u"غائب"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});
    QCOMPARE(dayShift.presentDays, 0);
    checkInvariants(dayShift);

    const EmployeeMonthAttendanceStats overnight = march(rows, {2025, 4, 2}, kNight, kMorning);
    // In overnight mode a record that is neither check-in nor check-out leaves no trace on its
    // day.
    checkRow(overnight, 5, {u"غائب"_s, attendance_status_rgb::absent, u"لا يوجد"_s, u"لا يوجد"_s});
    // The overnight shift files by the time stamp: 23:00 on the 31st opens that night.
    checkRow(overnight, 31, {u"لم يُسجَّل انصراف"_s, attendance_status_rgb::late, u"PM 11:00"_s, u"لا يوجد"_s});
    QCOMPARE(overnight.presentDays, 1);
    checkInvariants(overnight);

    // Month 13 does not exist and must give an empty result with zero counts.
    const EmployeeMonthAttendanceStats badMonth = computeEmployeeMonthAttendanceStats(
        rows, {}, {}, {2025, 4, 2}, 13, 2025, kDayEnd, kDayStart, kSundayToThursday);
    QVERIFY(badMonth.rows.isEmpty());
    QCOMPARE(badMonth.workDays, 0);
}

// Covers the turns of the 12-hour clock: 00:30 is shown as 12:30 AM and 12:00 as 12:00 PM. Seconds
// are dropped, not rounded, so 11:59:59 stays 11:59.
void TestEmployeeMonthAttendanceStats::timeLabels_data()
{
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("label");

    QTest::newRow("half past midnight") << u"2025-03-10 00:30"_s << u"AM 12:30"_s;
    QTest::newRow("noon") << u"2025-03-10 12:00"_s << u"PM 12:00"_s;
    QTest::newRow("evening") << u"2025-03-10 21:58"_s << u"PM 09:58"_s;
    QTest::newRow("last minute of the morning") << u"2025-03-10 11:59:59"_s << u"AM 11:59"_s;
}

void TestEmployeeMonthAttendanceStats::timeLabels()
{
    QFETCH(QString, wall);
    QFETCH(QString, label);

    QCOMPARE(formatAttendanceAmPm(baghdad(wall)), label);
    QCOMPARE(formatCheckOutForShiftDay(baghdad(wall), {2025, 3, 10}, kMorning, kNight), label);
    // All the times lie on Monday the 10th, so for the shift of the 9th the label adds that
    // weekday.
    QCOMPARE(formatCheckOutForShiftDay(baghdad(wall), {2025, 3, 9}, kMorning, kNight), label + u" (الاثنين)"_s);
    // A day shift adds no weekday even when the check-out's date differs from the shift day.
    QCOMPARE(formatCheckOutForShiftDay(baghdad(wall), {2025, 3, 9}, kDayEnd, kDayStart), label);
}

void TestEmployeeMonthAttendanceStats::dayKeysFollowTheShiftMode()
{
    // The work date says the 11th, but 05:00 lies inside the night that began on the 10th, so the
    // overnight keys must ignore it.
    const AttendanceListRow early = out(u"2025-03-11 05:00"_s, u"2025-03-11"_s);
    QCOMPARE(shiftAnchorForAttendanceRow(early, kMorning, kNight), (CivilDate {2025, 3, 10}));
    QCOMPARE(attendanceRowDayKey(early, kMorning, kNight), (CivilDate {2025, 3, 10}));
    QCOMPARE(attendanceRowDayKey(early, kDayEnd, kDayStart), (CivilDate {2025, 3, 11}));
    for (int weekday = 1; weekday <= 7; ++weekday)
        QVERIFY(!weekdayArLabel(weekday).isEmpty());
    QCOMPARE(weekdayArLabel(7), u"الأحد"_s);
    // 0 is outside the range 1 to 7 and gives an empty label.
    QVERIFY(weekdayArLabel(0).isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it.
CORVANTILE_TEST_IN_MACHINE_ZONES(TestEmployeeMonthAttendanceStats)
#include "tst_employee_month_attendance_stats.moc"
