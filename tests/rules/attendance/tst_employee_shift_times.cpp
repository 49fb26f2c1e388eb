/*
 * Checks the shift-time rules on their own: reading "HH:mm" texts, telling overnight from day
 * shifts, and finding a shift's bounds, length and work date. Nearly every test is a table of
 * inputs and expected results with a short function that makes the call. Most values are plain
 * wall-clock dates and times with no zone; the lateness test starts from UTC instants and converts
 * them first. Start and end texts are optional throughout, and one that is missing or unreadable
 * stands for 09:00 or 17:00.
 */
#include "core/civil_date_time.h"
#include "core/organization_timezone.h"
#include "rules/employee_shift_times.h"
#include "rules/work_time_hhmm.h"
#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;

// A wall-clock moment to the minute, with neither seconds nor a zone.
CivilDateTime at(int year, int month, int day, int hour, int minute)
{
    return {year, month, day, hour, minute};
}

// An instant given as the organisation's wall clock with seconds, the way the server stamps a record.
QDateTime baghdadInstant(const QString &wall)
{
    // Seconds are required here; a text without them does not parse and trips the assertion in a
    // debug build.
    const QDateTime value = QDateTime::fromString(wall, u"yyyy-MM-dd HH:mm:ss"_s);
    Q_ASSERT(value.isValid());
    // Takes only the date and time from the parsed value and reads them in the organisation's
    // zone, because fromString assumes the machine's zone.
    return QDateTime(value.date(), value.time(), OrganizationTimezone::zone()).toUTC();
}

} // namespace

Q_DECLARE_METATYPE(Text)
Q_DECLARE_METATYPE(CivilDateTime)
Q_DECLARE_METATYPE(CivilDate)

class TestEmployeeShiftTimes final : public QObject
{
    Q_OBJECT

private slots:
    void timeOfDayFromHhmmReadsLenientlyAndClamps_data();
    void timeOfDayFromHhmmReadsLenientlyAndClamps();
    void hhmmFromTimeOfDayPadsBothParts();
    void hhmmToMinutesFallsBackToTheDefaultHour_data();
    void hhmmToMinutesFallsBackToTheDefaultHour();
    void isOvernightShiftWhenTheEndIsNotAfterTheStart_data();
    void isOvernightShiftWhenTheEndIsNotAfterTheStart();
    void shiftBoundsOfADay_data();
    void shiftBoundsOfADay();
    void workDateForTimestampGivesEarlyHoursToTheEvening_data();
    void workDateForTimestampGivesEarlyHoursToTheEvening();
    void isCheckInLateToTheMinuteOfTheWorkDate_data();
    void isCheckInLateToTheMinuteOfTheWorkDate();
    void activeShiftEndIsTheEndOfTheMomentsShift_data();
    void activeShiftEndIsTheEndOfTheMomentsShift();
    void shiftDurationMinutes_data();
    void shiftDurationMinutes();
};

// Numbers out of range are clamped, while texts that are not two whole numbers around one colon
// give no time at all.
void TestEmployeeShiftTimes::timeOfDayFromHhmmReadsLenientlyAndClamps_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QTime>("expected"); // invalid: none

    QTest::newRow("single digits") << Text(u"7:5"_s) << QTime(7, 5);
    QTest::newRow("blanks around both numbers") << Text(u" 9 : 30 "_s) << QTime(9, 30);
    // Each part is clamped by itself with no carry, so 07:60 becomes 07:59 and not 08:00.
    QTest::newRow("minute 60 clamps to 59") << Text(u"07:60"_s) << QTime(7, 59);
    QTest::newRow("hour 25 clamps to 23") << Text(u"25:00"_s) << QTime(23, 0);
    QTest::newRow("both parts clamp") << Text(u"24:75"_s) << QTime(23, 59);
    // Only the hour is raised to 0; the 30 minutes stay as written.
    QTest::newRow("negative hour clamps to 0") << Text(u"-3:30"_s) << QTime(0, 30);
    QTest::newRow("plus sign") << Text(u"+8:15"_s) << QTime(8, 15);
    // This number does not fit a 32-bit int, yet it must clamp like 25 does and not be rejected as
    // unreadable.
    QTest::newRow("huge hour still clamps") << Text(u"99999999999:00"_s) << QTime(23, 0);
    QTest::newRow("letters") << Text(u"ab:cd"_s) << QTime();
    QTest::newRow("empty text") << Text(u""_s) << QTime();
    QTest::newRow("missing text") << Text() << QTime();
    QTest::newRow("no colon") << Text(u"9"_s) << QTime();
    QTest::newRow("seconds part") << Text(u"09:00:00"_s) << QTime();
    QTest::newRow("empty minute") << Text(u"09:"_s) << QTime();
    QTest::newRow("fraction") << Text(u"9.5:00"_s) << QTime();
}

void TestEmployeeShiftTimes::timeOfDayFromHhmmReadsLenientlyAndClamps()
{
    QFETCH(Text, text);
    QFETCH(QTime, expected);

    const std::optional<QTime> read = timeOfDayFromHhmm(text);
    // An invalid QTime in the table means that no value is expected. A mismatch ends the test
    // here, and the check below guards the dereference.
    QCOMPARE(read.has_value(), expected.isValid());
    if (read)
        QCOMPARE(*read, expected);
}

void TestEmployeeShiftTimes::hhmmFromTimeOfDayPadsBothParts()
{
    QCOMPARE(hhmmFromTimeOfDay(QTime(7, 5)), u"07:05"_s);
    QCOMPARE(hhmmFromTimeOfDay(QTime(17, 0)), u"17:00"_s);
    // Reading and writing back normalises a loosely typed time. The dereference relies on this
    // text being readable, which the table above covers.
    QCOMPARE(hhmmFromTimeOfDay(*timeOfDayFromHhmm(u" 9 : 30 "_s)), u"09:30"_s);
}

// The default is a whole hour turned into minutes: 9 * 60 = 540 and 17 * 60 = 1020.
void TestEmployeeShiftTimes::hhmmToMinutesFallsBackToTheDefaultHour_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<int>("defaultHour");
    QTest::addColumn<int>("expected");

    QTest::newRow("missing start") << Text() << 9 << 540;
    QTest::newRow("missing end") << Text() << 17 << 1020;
    QTest::newRow("unreadable end") << Text(u"5pm"_s) << 17 << 1020;
    QTest::newRow("last minute of the day") << Text(u"23:59"_s) << 9 << 1439;
    // A readable midnight is 0 minutes and must not be taken for a missing time, which would give
    // 540.
    QTest::newRow("midnight") << Text(u"00:00"_s) << 9 << 0;
}

void TestEmployeeShiftTimes::hhmmToMinutesFallsBackToTheDefaultHour()
{
    QFETCH(Text, text);
    QFETCH(int, defaultHour);
    QFETCH(int, expected);

    QCOMPARE(hhmmToMinutes(text, defaultHour), expected);
}

// A shift is overnight when its end is not later than its start. Defaults are filled in before the
// comparison, so one missing text can decide the result.
void TestEmployeeShiftTimes::isOvernightShiftWhenTheEndIsNotAfterTheStart_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<bool>("overnight");

    QTest::newRow("22:00 to 06:00") << Text(u"22:00"_s) << Text(u"06:00"_s) << true;
    QTest::newRow("end equal to start is 24 hours") << Text(u"09:00"_s) << Text(u"09:00"_s) << true;
    QTest::newRow("day shift") << Text(u"09:00"_s) << Text(u"17:00"_s) << false;
    QTest::newRow("both missing stand for 09:00 to 17:00") << Text() << Text() << false;
    // The end becomes 17:00, which is before 18:00, so the shift runs into the next day.
    QTest::newRow("missing end stands for 17:00") << Text(u"18:00"_s) << Text() << true;
    QTest::newRow("unreadable start stands for 09:00") << Text(u"x"_s) << Text(u"08:00"_s) << true;
}

void TestEmployeeShiftTimes::isOvernightShiftWhenTheEndIsNotAfterTheStart()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(bool, overnight);

    QCOMPARE(isOvernightShift(start, end), overnight);
}

// The day is the one on which the shift starts; the end moves to the next date only for overnight
// shifts, also across a month or year end.
void TestEmployeeShiftTimes::shiftBoundsOfADay_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<CivilDate>("day");
    QTest::addColumn<CivilDateTime>("expectedStart");
    QTest::addColumn<CivilDateTime>("expectedEnd");

    QTest::newRow("overnight ends the next day") << Text(u"22:00"_s) << Text(u"06:00"_s) << CivilDate {2025, 3, 10}
                                                 << at(2025, 3, 10, 22, 0) << at(2025, 3, 11, 6, 0);
    QTest::newRow("day shift ends the same day") << Text(u"09:00"_s) << Text(u"17:00"_s) << CivilDate {2025, 3, 10}
                                                 << at(2025, 3, 10, 9, 0) << at(2025, 3, 10, 17, 0);
    QTest::newRow("overnight across the year end") << Text(u"23:30"_s) << Text(u"07:15"_s) << CivilDate {2024, 12, 31}
                                                   << at(2024, 12, 31, 23, 30) << at(2025, 1, 1, 7, 15);
    // 2024 is a leap year, so the day after 28 February is the 29th and not 1 March.
    QTest::newRow("overnight into a leap day") << Text(u"20:00"_s) << Text(u"04:00"_s) << CivilDate {2024, 2, 28}
                                               << at(2024, 2, 28, 20, 0) << at(2024, 2, 29, 4, 0);
    QTest::newRow("unreadable texts stand for 09:00 to 17:00")
        << Text(u"??"_s) << Text(u""_s) << CivilDate {2025, 3, 10} << at(2025, 3, 10, 9, 0) << at(2025, 3, 10, 17, 0);
}

void TestEmployeeShiftTimes::shiftBoundsOfADay()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(CivilDate, day);
    QFETCH(CivilDateTime, expectedStart);
    QFETCH(CivilDateTime, expectedEnd);

    QCOMPARE(shiftStartDt(day, start), expectedStart);
    // The end needs the start text as well, since only the two together tell whether it falls on
    // the next day.
    QCOMPARE(shiftEndDt(day, start, end), expectedEnd);
}

// In an overnight shift, moments up to the end plus the grace minutes belong to the date before,
// and later ones to their own date.
void TestEmployeeShiftTimes::workDateForTimestampGivesEarlyHoursToTheEvening_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<CivilDateTime>("moment");
    QTest::addColumn<int>("grace");
    QTest::addColumn<CivilDate>("expected");

    const Text night = u"22:00"_s;
    const Text morning = u"06:00"_s;
    QTest::newRow("03:00 belongs to the evening before")
        << night << morning << at(2025, 3, 11, 3, 0) << 0 << CivilDate {2025, 3, 10};
    QTest::newRow("the shift end itself is inclusive")
        << night << morning << at(2025, 3, 11, 6, 0) << 0 << CivilDate {2025, 3, 10};
    QTest::newRow("one minute after the end is its own date")
        << night << morning << at(2025, 3, 11, 6, 1) << 0 << CivilDate {2025, 3, 11};
    QTest::newRow("before the evening start is its own date")
        << night << morning << at(2025, 3, 11, 21, 59) << 0 << CivilDate {2025, 3, 11};
    QTest::newRow("the evening start is its own date")
        << night << morning << at(2025, 3, 11, 22, 0) << 0 << CivilDate {2025, 3, 11};
    // 06:00 plus 180 minutes is 09:00, and that minute is still included.
    QTest::newRow("grace 180 keeps 09:00")
        << night << morning << at(2025, 3, 11, 9, 0) << 180 << CivilDate {2025, 3, 10};
    QTest::newRow("grace 180 ends before 09:01")
        << night << morning << at(2025, 3, 11, 9, 1) << 180 << CivilDate {2025, 3, 11};
    QTest::newRow("negative grace acts as none")
        << night << morning << at(2025, 3, 11, 6, 1) << -30 << CivilDate {2025, 3, 11};
    // If -30 were applied the limit would be 05:30 and 06:00 would move to the 11th; treated as 0,
    // it keeps the 10th.
    QTest::newRow("negative grace keeps the end")
        << night << morning << at(2025, 3, 11, 6, 0) << -30 << CivilDate {2025, 3, 10};
    QTest::newRow("new year's early hours")
        << night << morning << at(2025, 1, 1, 2, 0) << 0 << CivilDate {2024, 12, 31};
    QTest::newRow("early hours after a leap day")
        << night << morning << at(2024, 3, 1, 5, 0) << 0 << CivilDate {2024, 2, 29};
    // Grace has no effect on a day shift: 03:00 stays on the 11th although 180 minutes are
    // allowed.
    QTest::newRow("day shift keeps every moment on its date")
        << Text(u"09:00"_s) << Text(u"17:00"_s) << at(2025, 3, 11, 3, 0) << 180 << CivilDate {2025, 3, 11};
}

void TestEmployeeShiftTimes::workDateForTimestampGivesEarlyHoursToTheEvening()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(CivilDateTime, moment);
    QFETCH(int, grace);
    QFETCH(CivilDate, expected);

    QCOMPARE(workDateForTimestamp(moment, start, end, grace), expected);
}

// Lateness is measured against the start of the shift on the moment's work date, not on its
// calendar date, and the whole starting minute is on time.
void TestEmployeeShiftTimes::isCheckInLateToTheMinuteOfTheWorkDate_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<bool>("late");

    const Text day = u"09:00"_s;
    const Text dayEnd = u"17:00"_s;
    QTest::newRow("at the start") << day << dayEnd << baghdadInstant(u"2025-03-10 09:00:00"_s) << false;
    QTest::newRow("within the starting minute") << day << dayEnd << baghdadInstant(u"2025-03-10 09:00:59"_s) << false;
    QTest::newRow("the next minute") << day << dayEnd << baghdadInstant(u"2025-03-10 09:01:00"_s) << true;
    QTest::newRow("early") << day << dayEnd << baghdadInstant(u"2025-03-10 08:30:00"_s) << false;
    QTest::newRow("missing times stand for 09:00")
        << Text() << Text() << baghdadInstant(u"2025-03-10 09:05:00"_s) << true;
    const Text night = u"22:00"_s;
    const Text morning = u"06:00"_s;
    // 01:00 on the 11th belongs to the shift that began at 22:00 on the 10th, so it is three hours
    // late. Compared with 22:00 on the 11th it would look early.
    QTest::newRow("after midnight, judged against the evening")
        << night << morning << baghdadInstant(u"2025-03-11 01:00:00"_s) << true;
    QTest::newRow("before the evening start") << night << morning << baghdadInstant(u"2025-03-11 21:55:00"_s) << false;
    QTest::newRow("at the evening start") << night << morning << baghdadInstant(u"2025-03-11 22:00:30"_s) << false;
    // No grace applies here: one minute past the end already belongs to the 11th, whose shift
    // starts at 22:00. With a grace of 180 it would count as late for the 10th.
    QTest::newRow("after the shift end is early for the coming evening")
        << night << morning << baghdadInstant(u"2025-03-11 06:01:00"_s) << false;
}

void TestEmployeeShiftTimes::isCheckInLateToTheMinuteOfTheWorkDate()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(QDateTime, instant);
    QFETCH(bool, late);

    // The rule works on the organisation's wall clock, so the UTC instant has to be converted
    // before the call.
    QCOMPARE(isCheckInLate(OrganizationTimezone::utcToOrgWallNaive(instant), start, end), late);
}

// 02:00 on the 11th and 23:00 on the 10th lie in the same night, so both must give 06:00 on the
// 11th.
void TestEmployeeShiftTimes::activeShiftEndIsTheEndOfTheMomentsShift_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<CivilDateTime>("moment");
    QTest::addColumn<CivilDateTime>("expected");

    QTest::newRow("overnight seen at 02:00")
        << Text(u"22:00"_s) << Text(u"06:00"_s) << at(2025, 3, 11, 2, 0) << at(2025, 3, 11, 6, 0);
    QTest::newRow("overnight seen in the evening")
        << Text(u"22:00"_s) << Text(u"06:00"_s) << at(2025, 3, 10, 23, 0) << at(2025, 3, 11, 6, 0);
    // The moment need not be inside the shift: 08:00 is before the start and still gives that
    // day's end.
    QTest::newRow("day shift") << Text(u"09:00"_s) << Text(u"17:00"_s) << at(2025, 3, 10, 8, 0)
                               << at(2025, 3, 10, 17, 0);
}

void TestEmployeeShiftTimes::activeShiftEndIsTheEndOfTheMomentsShift()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(CivilDateTime, moment);
    QFETCH(CivilDateTime, expected);

    QCOMPARE(activeShiftEnd(moment, start, end), expected);
}

// An overnight length runs through midnight: 22:00 to 06:00 is 2 + 6 hours, or 480 minutes.
void TestEmployeeShiftTimes::shiftDurationMinutes_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<int>("minutes");

    QTest::newRow("day shift") << Text(u"09:00"_s) << Text(u"17:00"_s) << 480;
    QTest::newRow("overnight") << Text(u"22:00"_s) << Text(u"06:00"_s) << 480;
    // Equal times mean a full day of 1440 minutes, not zero, in line with the overnight rule.
    QTest::newRow("equal ends make 24 hours") << Text(u"08:00"_s) << Text(u"08:00"_s) << 1440;
    QTest::newRow("missing texts") << Text() << Text() << 480;
    // 17:00 to 09:00 is read as 7 + 9 hours, or 960 minutes, and never as a negative length.
    QTest::newRow("swapped day times run overnight") << Text(u"17:00"_s) << Text(u"09:00"_s) << 960;
    QTest::newRow("to the minute") << Text(u"08:15"_s) << Text(u"16:50"_s) << 515;
}

void TestEmployeeShiftTimes::shiftDurationMinutes()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(int, minutes);

    // The namespace is needed because inside this class the plain name finds the test method
    // itself, which takes no arguments.
    QCOMPARE(corvantile::shiftDurationMinutes(start, end), minutes);
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestEmployeeShiftTimes)
#include "tst_employee_shift_times.moc"
