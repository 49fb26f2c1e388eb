/*
 * Checks the rules behind a month of attendance: which menu actions a day allows, how a day's
 * total and calendar kind come about, and how the list is filtered, counted and titled. Most month
 * tests build punches from wall times in the organisation's zone, put them into the inputs of one
 * month and pass these to deriveAttendanceLogMonth. They then compare its calendar kinds, its day
 * rows and its counters, which follow different rules for today and for days to come. Today is
 * part of the inputs, so no test here sets a clock.
 */
#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_row.h"
#include "rules/employee_attendance_log_days.h"
#include "rules/manager_attendance_log_helpers.h"

#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Makes the enums known to Qt's meta-type system, through which the table columns store and fetch
// their values.
Q_DECLARE_METATYPE(corvantile::ManagerAttendanceMenuMode)
Q_DECLARE_METATYPE(corvantile::AttendanceCalendarKind)
Q_DECLARE_METATYPE(corvantile::AttendanceLogFilter)

namespace {

// Turns a wall time of the organisation into a UTC instant. The parsed value is in the machine's
// zone, so just its date and time are kept and read again in the organisation's zone; converting
// it directly would make the instant depend on the machine.
QDateTime baghdad(const QString &wall)
{
    const QDateTime value = QDateTime::fromString(wall, u"yyyy-MM-dd HH:mm:ss"_s);
    Q_ASSERT(value.isValid());
    return QDateTime(value.date(), value.time(), OrganizationTimezone::zone()).toUTC();
}

// Builds one attendance row for the single employee e1. The id joins type and wall time, so two
// punches of the same type in the same second would share an id. Without a workDate the punch
// belongs to the date of its own wall time; a night shift's check-out can name another.
AttendanceListRow punch(const QString &type, const QString &wall, bool face = true, const QString &workDate = {})
{
    AttendanceListRow row;
    row.id = type + wall;
    row.employeeId = u"e1"_s;
    row.attendanceType = type;
    row.timestamp = baghdad(wall);
    row.faceVerified = face;
    const QString date = workDate.isEmpty() ? wall.left(10) : workDate;
    // The work date is stored as midnight UTC and stands for a calendar day. Midnight in Baghdad
    // would be 21:00 UTC of the day before and shift the date by one.
    row.workDate = QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0), QTimeZone::utc());
    return row;
}

// March 2025 (the 1st is a Saturday), today the 12th, Sunday to Thursday for both, a day shift.
AttendanceLogInputs march(QList<AttendanceListRow> rows)
{
    // The hours of work are left at the defaults of the inputs. The tables below count on a start
    // of 09:00, so changing that default changes their results.
    AttendanceLogInputs inputs;
    inputs.rows = std::move(rows);
    inputs.today = {2025, 3, 12};
    inputs.year = 2025;
    inputs.month = 3;
    // Weekdays are numbered as in Qt, from 1 for Monday to 7 for Sunday.
    inputs.organizationWeekdays = {7, 1, 2, 3, 4};
    inputs.employeeWeekdays = {7, 1, 2, 3, 4};
    return inputs;
}

} // namespace

class AttendanceLogRulesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contextFlagsFollowTheDayAndTheMode_data()
    {
        QTest::addColumn<ManagerAttendanceMenuMode>("mode");
        QTest::addColumn<bool>("delegate");
        QTest::addColumn<bool>("hasIn");
        QTest::addColumn<bool>("hasOut");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("allowed"); // addIn cancelIn addOut cancelOut as 1/0
        using M = ManagerAttendanceMenuMode;
        // A leave day closes the menu before the records are looked at: the check-in that is
        // present here cannot be cancelled either.
        QTest::newRow("leave day allows nothing") << M::full << false << true << false << true << false << u"0000"_s;
        QTest::newRow("future day allows nothing") << M::full << false << false << false << false << true << u"0000"_s;
        // A delegate gets no check-out action even though the mode is full, and the check-in side
        // still switches between adding and cancelling.
        QTest::newRow("delegate with a check-in cancels it only")
            << M::full << true << true << false << false << false << u"0100"_s;
        QTest::newRow("delegate without one adds it only")
            << M::full << true << false << false << false << false << u"1000"_s;
        // Adding a check-out does not wait for a check-in, so an empty day offers both.
        QTest::newRow("empty day adds both") << M::full << false << false << false << false << false << u"1010"_s;
        // The two sides are judged apart: the missing check-in can be added and the present
        // check-out cancelled, which gives 1001.
        QTest::newRow("a check-out without a check-in")
            << M::full << false << false << true << false << false << u"1001"_s;
        // Both records exist, yet the mode leaves just the check-in side open; the next row is its
        // mirror image.
        QTest::newRow("check-in only mode") << M::checkInOnly << false << true << true << false << false << u"0100"_s;
        QTest::newRow("check-out only mode with a check-out")
            << M::checkOutOnly << false << true << true << false << false << u"0001"_s;
    }

    void contextFlagsFollowTheDayAndTheMode()
    {
        QFETCH(ManagerAttendanceMenuMode, mode);
        QFETCH(bool, delegate);
        QFETCH(bool, hasIn);
        QFETCH(bool, hasOut);
        QFETCH(bool, leave);
        QFETCH(bool, future);
        QFETCH(QString, allowed);
        ManagerDayAttendanceContext context;
        context.menuMode = mode;
        context.isDelegate = delegate;
        context.hasCheckIn = hasIn;
        context.hasCheckOut = hasOut;
        context.isLeave = leave;
        context.isFuture = future;
        // The four flags are joined into one text, so a failure shows all of them at once and not
        // just the first that differs.
        const QString got = QString::number(int(context.canAddCheckIn()))
            + QString::number(int(context.canCancelCheckIn())) + QString::number(int(context.canAddCheckOut()))
            + QString::number(int(context.canCancelCheckOut()));
        QCOMPARE(got, allowed);
        // The summary flag must agree with the four: it is false exactly when all of them are.
        QCOMPARE(context.hasAnyMenuAction(), allowed != u"0000"_s);
    }

    void recordedTimeAndTheLogDayContext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("a time") << u"AM 09:00"_s << true;
        QTest::newRow("blank") << u"   "_s << false;
        // The text is trimmed before it is compared, so a dash with spaces around it still means
        // no time.
        QTest::newRow("dash") << u" — "_s << false;
        QTest::newRow("none") << u"لا يوجد"_s << false;
    }

    void recordedTimeAndTheLogDayContext()
    {
        QFETCH(QString, text);
        QFETCH(bool, recorded);
        QCOMPARE(managerLogHasRecordedTime(text), recorded);
        // The first two flags after the name are false here, so the texts alone decide whether
        // there is a check-in and a check-out.
        const ManagerDayAttendanceContext fromText = managerDayContextFromLogDay(
            text, text, u"سارة"_s, false, false, false, false, false, u"2025-03-10"_s, u"17:00"_s, u"09:00"_s);
        QCOMPARE(fromText.hasCheckIn, recorded);
        QCOMPARE(fromText.hasCheckOut, recorded);
        QCOMPARE(fromText.menuMode, ManagerAttendanceMenuMode::full);
        // The last two arguments are the end of work and then its start, both strings; swapping
        // them would compile, and these two checks would catch it.
        QCOMPARE(fromText.workEnd, u"17:00"_s);
        QCOMPARE(fromText.workStart, u"09:00"_s);
        // With both flags true the day has its punches whatever the texts say, also in the rows
        // with a blank, a dash or the words for none.
        const ManagerDayAttendanceContext fromRows = managerDayContextFromLogDay(
            text, text, u"سارة"_s, true, true, false, false, false, u"2025-03-10"_s, u"17:00"_s, u"09:00"_s);
        QVERIFY(fromRows.hasCheckIn && fromRows.hasCheckOut);
    }

    void dayTotalReadsTheTwoLabels_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("total");
        QTest::newRow("day shift") << u"AM 09:00"_s << u"PM 05:30"_s << u"اجمالي: 8 س، 30 د"_s;
        QTest::newRow("past midnight wraps") << u"PM 10:00"_s << u"AM 06:00"_s << u"اجمالي: 8 س، 0 د"_s;
        // 17:05 less 09:00 is 485 minutes, 8 hours and 5 minutes, and the 5 is not padded.
        QTest::newRow("no leading zeros") << u"AM 09:00"_s << u"PM 05:05"_s << u"اجمالي: 8 س، 5 د"_s;
        // The same kind of label is accepted by attendanceCompactTotalLabel; this function reads
        // the bare time and nothing after it. The two must not be merged without deciding which
        // result to keep.
        QTest::newRow("weekday suffix gives none") << u"PM 10:00"_s << u"AM 06:05 (الثلاثاء)"_s << u"اجمالي: لا يوجد"_s;
        QTest::newRow("no check-out") << u"AM 09:00"_s << u"لا يوجد"_s << u"اجمالي: لا يوجد"_s;
        QTest::newRow("lower-case mark gives none") << u"am 09:00"_s << u"PM 05:30"_s << u"اجمالي: لا يوجد"_s;
    }

    void dayTotalReadsTheTwoLabels()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, total);
        // The third argument is the text to return when one of the labels cannot be read.
        QCOMPARE(attendanceDayTotalLabel(in, out, u"اجمالي: لا يوجد"_s), total);
    }

    void calendarKindsTakeTheFirstRuleThatHolds_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<AttendanceCalendarKind>("kind");
        using K = AttendanceCalendarKind;
        // The 7th is a Friday, outside the organisation's week, and also a leave day; leave is
        // decided first.
        QTest::newRow("leave on an organisation day off") << QDate(2025, 3, 7) << K::leave;
        QTest::newRow("organisation day off") << QDate(2025, 3, 8) << K::offDay;
        // The 6th is a Thursday, which the organisation works and this employee does not, so the
        // second set of weekdays decides.
        QTest::newRow("employee day off") << QDate(2025, 3, 6) << K::employeeOffDay;
        QTest::newRow("future working day") << QDate(2025, 3, 16) << K::future;
        // Today has no verdict on the calendar while nothing is recorded; the 2nd, also without
        // records but past, is absent.
        QTest::newRow("today without records") << QDate(2025, 3, 12) << K::neutral;
        QTest::newRow("past day without records") << QDate(2025, 3, 2) << K::absent;
        // A check-out alone does not count as presence.
        QTest::newRow("only a check-out") << QDate(2025, 3, 3) << K::absent;
        // The check-in at 08:55 is in time; the day is late because the check-out is missing.
        QTest::newRow("a check-in without a check-out") << QDate(2025, 3, 4) << K::late;
        // 09:00:59 still counts as 09:00, since lateness is judged by the minute; 09:01:00 on the
        // 9th is late.
        QTest::newRow("in the minute of the start") << QDate(2025, 3, 5) << K::onTime;
        QTest::newRow("the next minute") << QDate(2025, 3, 9) << K::late;
        QTest::newRow("leave wins over records") << QDate(2025, 3, 10) << K::leave;
    }

    void calendarKindsTakeTheFirstRuleThatHolds()
    {
        QFETCH(QDate, day);
        QFETCH(AttendanceCalendarKind, kind);
        // All rows of the table share this one month, so a punch added for one day must not fall
        // on a day that another row tests.
        AttendanceLogInputs inputs = march({
            punch(u"check_out"_s, u"2025-03-03 17:00:00"_s),
            punch(u"check_in"_s, u"2025-03-04 08:55:00"_s),
            punch(u"check_in"_s, u"2025-03-05 09:00:59"_s),
            punch(u"check_out"_s, u"2025-03-05 17:00:00"_s),
            punch(u"check_in"_s, u"2025-03-09 09:01:00"_s),
            punch(u"check_out"_s, u"2025-03-09 17:00:00"_s),
            punch(u"check_in"_s, u"2025-03-10 09:00:00"_s),
        });
        inputs.leaveDates = {QDate(2025, 3, 7), QDate(2025, 3, 10)};
        // Taking out Thursday makes the 6th a day off for the employee alone.
        inputs.employeeWeekdays = {7, 1, 2, 3}; // no Thursday
        const AttendanceLogMonth month = deriveAttendanceLogMonth(inputs);
        QCOMPARE(month.kinds.value(CivilDate::fromQDate(day)), kind);
        // Reading a day that is not in the map would give a default kind and no error. The size
        // shows that each of the 31 days has an entry.
        QCOMPARE(month.kinds.size(), 31);
    }

    // The 10th starts at Baghdad's midnight, 2025-03-09T21:00:00Z.
    void daysBeforeTheEmployeeExistedAreNeutral_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<AttendanceCalendarKind>("ninth");
        QTest::addColumn<qint64>("red");
        QTest::addColumn<qint64>("absent"); // the counter also counts today without a record
        using K = AttendanceCalendarKind;
        // The working days from the 9th on are Sunday the 9th, Monday the 10th and Tuesday the
        // 11th, so 3 are red; the counter adds today, the 12th, and gives 4.
        QTest::newRow("created a second before midnight: the 9th counts")
            << u"2025-03-09T20:59:59Z"_s << K::absent << qint64(3) << qint64(4);
        QTest::newRow("created at midnight: the 9th is before him")
            << u"2025-03-09T21:00:00Z"_s << K::neutral << qint64(2) << qint64(3);
        // An employee created after the month has no absence in it, and here today is not counted
        // either.
        QTest::newRow("created in a later month: nothing of the month counts")
            << u"2025-04-01T06:00:00Z"_s << K::neutral << qint64(0) << qint64(0);
    }

    void daysBeforeTheEmployeeExistedAreNeutral()
    {
        QFETCH(QString, createdAt);
        QFETCH(AttendanceCalendarKind, ninth);
        QFETCH(qint64, red);
        QFETCH(qint64, absent);
        AttendanceLogInputs inputs = march({});
        inputs.createdAt = QDateTime::fromString(createdAt, Qt::ISODate);
        const AttendanceLogMonth month = deriveAttendanceLogMonth(inputs);
        QCOMPARE(month.kinds.value({2025, 3, 9}), ninth);
        // The 2nd is a past working day without records, absent in the kinds test above; here it
        // lies before each of the creation dates and stays neutral.
        QCOMPARE(month.kinds.value({2025, 3, 2}), AttendanceCalendarKind::neutral);
        // The red days are counted from the calendar itself, because the counter follows another
        // rule for today and cannot stand in for them.
        const auto reds = std::count_if(month.kinds.cbegin(), month.kinds.cend(),
            [](AttendanceCalendarKind kind) { return kind == AttendanceCalendarKind::absent; });
        QCOMPARE(qint64(reds), red);
        QCOMPARE(month.absentDays, absent);
    }

    void filtersKeepTheirDaysAndNameTheEmptyList_data()
    {
        QTest::addColumn<AttendanceLogFilter>("filter");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QString>("empty");
        const QString none = u"لا توجد عناصر مطابقة للتصفية."_s;
        // The newest day comes first. Days off have no row, and neither have working days after
        // today, such as the 13th; the leave day on the 20th is the exception.
        QTest::newRow("all") << AttendanceLogFilter::all
                             << QStringList {u"2025-03-20"_s, u"2025-03-12"_s, u"2025-03-11"_s, u"2025-03-10"_s,
                                    u"2025-03-09"_s, u"2025-03-06"_s, u"2025-03-05"_s, u"2025-03-04"_s, u"2025-03-03"_s,
                                    u"2025-03-02"_s}
                             << none;
        QTest::newRow("present is on time only")
            << AttendanceLogFilter::present << QStringList {u"2025-03-05"_s} << none;
        // Today, the 12th, is in this list although the calendar shows it as neutral. The list
        // agrees with the counter of absent days: six days here, six there.
        QTest::newRow("absent keeps a lone check-out")
            << AttendanceLogFilter::absent
            << QStringList {u"2025-03-12"_s, u"2025-03-11"_s, u"2025-03-10"_s, u"2025-03-06"_s, u"2025-03-03"_s,
                   u"2025-03-02"_s}
            << none;
        // The 9th came in at 09:30, and the 4th came in on time but never checked out.
        QTest::newRow("late keeps a missing check-out")
            << AttendanceLogFilter::late << QStringList {u"2025-03-09"_s, u"2025-03-04"_s} << none;
        QTest::newRow("leave keeps a leave day after today")
            << AttendanceLogFilter::leave << QStringList {u"2025-03-20"_s}
            << u"لا توجد أيام مجاز مسجّلة في هذا الشهر."_s;
        // The check-in of the 4th is the one punch built with face set to false.
        QTest::newRow("no face") << AttendanceLogFilter::noFace << QStringList {u"2025-03-04"_s}
                                 << u"لا توجد أيام فيها تسجيل دخول دون التحقق من الوجه في هذا الشهر."_s;
    }

    void filtersKeepTheirDaysAndNameTheEmptyList()
    {
        QFETCH(AttendanceLogFilter, filter);
        QFETCH(QStringList, days);
        QFETCH(QString, empty);
        AttendanceLogInputs inputs = march({
            punch(u"check_out"_s, u"2025-03-03 17:00:00"_s),
            punch(u"check_in"_s, u"2025-03-04 08:55:00"_s, false),
            punch(u"check_in"_s, u"2025-03-05 09:00:00"_s),
            punch(u"check_out"_s, u"2025-03-05 17:00:00"_s),
            punch(u"check_in"_s, u"2025-03-09 09:30:00"_s),
            punch(u"check_out"_s, u"2025-03-09 17:00:00"_s),
        });
        // Created at 08:00 on the 2nd: the day of creation itself still counts, so the list
        // reaches back to the 2nd.
        inputs.createdAt = baghdad(u"2025-03-02 08:00:00"_s);
        // After today: a row of its own, outside the counters.
        inputs.leaveDates = {QDate(2025, 3, 20)};
        const AttendanceLogMonth month = deriveAttendanceLogMonth(inputs);
        QStringList kept;
        // The days without a face check are handed over separately, since the filter for them
        // looks days up in that set.
        for (const AttendanceLogDay &day : filterAttendanceLogDays(month.days, filter, month.noFaceDays))
            kept.append(day.row.date.toIsoDate());
        QCOMPARE(kept, days);
        QCOMPARE(attendanceLogEmptyFilterMessage(filter), empty);
        // The counters are the statistics' own: on time 1, late 2, absent the rest of the working days.
        QCOMPARE(month.onTimeDays, 1);
        QCOMPARE(month.lateDays, 2);
        QCOMPARE(month.absentDays, 6);
        // Though the 3rd counts as absent, its row keeps the check-out that was recorded.
        const auto lone = std::find_if(month.days.cbegin(), month.days.cend(), [](const AttendanceLogDay &day) {
            return day.row.date == CivilDate {2025, 3, 3};
        });
        QVERIFY(lone != month.days.cend());
        QVERIFY(!lone->hasCheckIn && lone->hasCheckOut);
    }

    void countersShowAtLeastTwoDigits_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << u"00"_s;
        QTest::newRow("seven") << qint64(7) << u"07"_s;
        QTest::newRow("twelve") << qint64(12) << u"12"_s;
        // Two digits are the least width, and longer numbers are not cut.
        QTest::newRow("three digits") << qint64(123) << u"123"_s;
    }

    void countersShowAtLeastTwoDigits()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(attendanceLogCounterText(count), text);
    }

    void monthGridHasItsBlanksAndRows_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("rows");
        // The week starts on Sunday, so the blanks are the days from Sunday to the 1st. The rows
        // are blanks plus days, divided by 7 and rounded up: (0 + 30) / 7 gives 5.
        QTest::newRow("a month from a Sunday") << 2025 << 6 << 0 << 5;
        QTest::newRow("a 28-day February from a Sunday") << 2026 << 2 << 0 << 4;
        // (6 + 31) / 7 = 37 / 7, rounded up to 6, the tallest grid a month can need.
        QTest::newRow("31 days from a Saturday") << 2025 << 3 << 6 << 6;
    }

    void monthGridHasItsBlanksAndRows()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, blanks);
        QFETCH(int, rows);
        const MonthGridShape shape = monthGridShape(year, month);
        QCOMPARE(shape.leadingBlanks, blanks);
        QCOMPARE(shape.weekRows, rows);
    }

    void monthRangeAndTitle()
    {
        QCOMPARE(attendanceLogMonthFrom(2025, 3), u"2025-03-01"_s);
        QCOMPARE(attendanceLogMonthTo(2025, 2, u"09:00"_s, u"17:00"_s), u"2025-02-28"_s);
        // Work that ends at 06:00 after a start at 22:00 runs into the next day, so the range
        // takes in one day more, here across the year's end. Without it the check-out of the last
        // night would fall outside the range.
        QCOMPARE(attendanceLogMonthTo(2025, 12, u"22:00"_s, u"06:00"_s), u"2026-01-01"_s);
        QCOMPARE(attendanceLogMonthTitle(2026, 5), u"مايو 2026"_s);
    }

    void overnightCheckOutOnTheNextFirstBelongsToTheLastDay()
    {
        // The check-out carries 1 April as its own work date, so it has to be matched to the shift
        // that began on 31 March and not by that date.
        AttendanceLogInputs inputs = march({
            punch(u"check_in"_s, u"2025-03-31 22:00:00"_s),
            punch(u"check_out"_s, u"2025-04-01 06:00:00"_s, true, u"2025-04-01"_s),
        });
        // Today lies in the next month, so 31 March is a finished day and is judged as one.
        inputs.today = {2025, 4, 2};
        inputs.workStart = u"22:00"_s;
        inputs.workEnd = u"06:00"_s;
        const AttendanceLogMonth month = deriveAttendanceLogMonth(inputs);
        // A check-in without a check-out would be late, so on time also proves that the morning
        // punch was joined to the night.
        QCOMPARE(month.kinds.value({2025, 3, 31}), AttendanceCalendarKind::onTime);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(month.days.first().row.date, (CivilDate {2025, 3, 31}));
        QVERIFY(month.days.first().hasCheckIn && month.days.first().hasCheckOut);
    }

    // A past month, every weekday a working day, nothing recorded: one leave day on an edge of the month.
    void aLeaveOnTheMonthsEdgeCountsOnce_data()
    {
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<int>("days");
        QTest::newRow("the 1st of a month of 28 days") << QDate(2026, 2, 1) << 28;
        QTest::newRow("the 28th of a month of 28 days") << QDate(2026, 2, 28) << 28;
        QTest::newRow("the 29th of a leap February") << QDate(2024, 2, 29) << 29;
        QTest::newRow("the 1st of a month of 30 days") << QDate(2026, 4, 1) << 30;
        QTest::newRow("the 30th of a month of 30 days") << QDate(2026, 4, 30) << 30;
        QTest::newRow("the 1st of a month of 31 days") << QDate(2026, 3, 1) << 31;
        QTest::newRow("the 31st of a month of 31 days") << QDate(2026, 3, 31) << 31;
        QTest::newRow("the 31st of December") << QDate(2025, 12, 31) << 31;
    }

    void aLeaveOnTheMonthsEdgeCountsOnce()
    {
        QFETCH(QDate, leave);
        QFETCH(int, days);
        AttendanceLogInputs inputs;
        inputs.today = {2026, 5, 13};
        inputs.year = leave.year();
        inputs.month = leave.month();
        inputs.organizationWeekdays = {1, 2, 3, 4, 5, 6, 7};
        inputs.employeeWeekdays = inputs.organizationWeekdays;
        // A leave of the days beside the month is not this month's.
        inputs.leaveDates = {leave, QDate(leave.year(), leave.month(), 1).addDays(-1),
            QDate(leave.year(), leave.month(), 1).addMonths(1)};
        const AttendanceLogMonth month = deriveAttendanceLogMonth(inputs);
        QCOMPARE(month.leaveDays, 1);
        // With all seven weekdays worked and no punches, each day but the leave is absent: 27 for
        // a February of 28 days.
        QCOMPARE(month.absentDays, days - 1);
        // One row for each day: a leave day listed twice, or a neighbour let in from the next
        // month, would change the size.
        QCOMPARE(month.days.size(), days);
        QCOMPARE(month.days.first().row.date, (CivilDate {leave.year(), leave.month(), days}));
        QCOMPARE(month.days.last().row.date, (CivilDate {leave.year(), leave.month(), 1}));
        const CivilDate day = CivilDate::fromQDate(leave);
        QCOMPARE(month.kinds.value(day), AttendanceCalendarKind::leave);
        // The set of days without a face check can stay empty, since the leave filter gives its
        // result without it.
        const QList<AttendanceLogDay> kept = filterAttendanceLogDays(month.days, AttendanceLogFilter::leave, {});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().row.date, day);
        QCOMPARE(kept.first().row.statusText, u"إجازة"_s);
    }
};

CORVANTILE_TEST_IN_MACHINE_ZONES(AttendanceLogRulesTest)
#include "tst_attendance_log_rules.moc"
