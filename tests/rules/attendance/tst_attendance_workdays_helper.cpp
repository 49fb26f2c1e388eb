/*
 * Checks the helpers that count missed working days and that convert between weekday numbers and a
 * row of seven switches. Weekdays run from 1 for Monday to 7 for Sunday, while the row starts with
 * Sunday, and several tables turn on that difference. The count for the current month depends on
 * the clock and the organisation's calendar, so its test fixes the time and changes the machine's
 * zone to show that the zone has no effect. The clock is reset after each test.
 */
#include "core/civil_date.h"
#include "platform/clock.h"
#include "rules/attendance_workdays_helper.h"
#include "support/machine_zones.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

using Dates = QSet<CivilDate>;
Q_DECLARE_METATYPE(CivilDate)
Q_DECLARE_METATYPE(Dates)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// Friday, 5, and Saturday, 6, are the days off that the expected counts below leave out.
const QSet<int> kSundayToThursday {7, 1, 2, 3, 4};

// Parses an ISO text with its offset into UTC. A text that cannot be read stops a debug build
// here, before it could reach a table as an invalid time.
QDateTime utc(const QString &iso)
{
    const QDateTime value = QDateTime::fromString(iso, Qt::ISODate);
    Q_ASSERT(value.isValid());
    return value.toUTC();
}

} // namespace

class TestAttendanceWorkdaysHelper final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void attendanceDateOnlyDropsTheTime();
    void applyWeekdaysToRowEnabledWritesTheFirstSevenPositions_data();
    void applyWeekdaysToRowEnabledWritesTheFirstSevenPositions();
    void weekdaysFromRowEnabledReadsSundayFirstAndSortsSundayLast_data();
    void weekdaysFromRowEnabledReadsSundayFirstAndSortsSundayLast();
    void sameWeekdaySetsIgnoresOrderAndRepeats_data();
    void sameWeekdaySetsIgnoresOrderAndRepeats();
    void absentWorkdaysBetweenCountsWorkingDaysWithoutPresence_data();
    void absentWorkdaysBetweenCountsWorkingDaysWithoutPresence();
    void absentWorkdaysThisMonthFollowsTheOrganisationMonthUpToYesterday_data();
    void absentWorkdaysThisMonthFollowsTheOrganisationMonthUpToYesterday();
};

// Qt Test calls this after each test and each data row, also after a failure, so a time fixed by
// one row does not reach the next.
void TestAttendanceWorkdaysHelper::cleanup()
{
    platform::Clock::setSource({});
}

void TestAttendanceWorkdaysHelper::attendanceDateOnlyDropsTheTime()
{
    // 23:59 stays on the 10th: the date is taken as written, with no zone applied.
    QCOMPARE(attendanceDateOnly(CivilDateTime {2025, 3, 10, 23, 59}), (CivilDate {2025, 3, 10}));
}

void TestAttendanceWorkdaysHelper::applyWeekdaysToRowEnabledWritesTheFirstSevenPositions_data()
{
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<QList<int>>("weekdays");
    QTest::addColumn<QList<bool>>("after");
    QTest::addColumn<int>("notifications");

    const bool T = true;
    const bool F = false;
    // 7 goes to position 0, 1 to position 1 and 6 to position 6. Seven notifications come although
    // three values change, because each written position reports itself.
    QTest::newRow("Sunday, Monday, Saturday on a row of seven")
        << QList<bool>(7, false) << QList<int> {1, 6, 7} << QList<bool> {T, T, F, F, F, F, T} << 7;
    // Positions that are not named are switched off, so the call replaces the old week and does
    // not add to it.
    QTest::newRow("organisation week switches the weekend off")
        << QList<bool>(7, true) << QList<int> {7, 1, 2, 3, 4} << QList<bool> {T, T, T, T, T, F, F} << 7;
    // Friday, 5, lands on position 5; position 7 was on before and keeps its value because writing
    // ends after position 6.
    QTest::newRow("positions past six stay as they were")
        << QList<bool> {F, F, F, F, F, F, F, T, F} << QList<int> {5} << QList<bool> {F, F, F, F, F, T, F, T, F} << 7;
    // 7 switches on position 0 and 2 switches on position 2, while position 1 goes off. The
    // repeated 2 adds no fourth notification.
    QTest::newRow("a short row is filled as far as it goes")
        << QList<bool> {F, T, F} << QList<int> {7, 2, 2} << QList<bool> {T, F, T} << 3;
    // 0 must not be taken for Sunday's position 0, nor 8 wrap round to Monday, as a bare remainder
    // by 7 would do.
    QTest::newRow("numbers outside 1 to 7 switch nothing on")
        << QList<bool>(7, false) << QList<int> {0, 8, -1} << QList<bool>(7, false) << 7;
}

void TestAttendanceWorkdaysHelper::applyWeekdaysToRowEnabledWritesTheFirstSevenPositions()
{
    QFETCH(QList<bool>, before);
    QFETCH(QList<int>, weekdays);
    QFETCH(QList<bool>, after);
    QFETCH(int, notifications);

    WeekdayToggleRow row(before);
    QList<QList<bool>> seen;
    // Keeps a copy of the whole row at each notification, so that the order of writing and
    // notifying can be checked afterwards.
    connect(&row, &platform::ObservableBase::changed, this, [&] { seen.append(row.peek()); });
    applyWeekdaysToRowEnabled(row, weekdays);

    QCOMPARE(row.peek(), after);
    // A failed QCOMPARE leaves the function, so this check also keeps seen.first() below from
    // being called on an empty list.
    QCOMPARE(seen.size(), notifications);
    // Each notification follows one written position: the first one already shows position 0 set.
    QCOMPARE(seen.first().first(), after.first());
}

void TestAttendanceWorkdaysHelper::weekdaysFromRowEnabledReadsSundayFirstAndSortsSundayLast_data()
{
    QTest::addColumn<QList<bool>>("positions");
    QTest::addColumn<QList<int>>("weekdays");

    const bool T = true;
    const bool F = false;
    // Position 0 is read as 7 and therefore comes last in the sorted result: positions 0, 1 and 6
    // give 1, 6, 7.
    QTest::newRow("Sunday, Monday, Saturday") << QList<bool> {T, T, F, F, F, F, T} << QList<int> {1, 6, 7};
    QTest::newRow("all off") << QList<bool>(7, false) << QList<int> {};
    QTest::newRow("nine positions read only the first seven")
        << QList<bool> {F, F, F, F, T, F, F, T, T} << QList<int> {4};
    // Positions 0 and 2 are on, which gives 7 and 2, sorted to 2 and 7; the missing positions
    // count as off.
    QTest::newRow("a short row reads what it has") << QList<bool> {T, F, T} << QList<int> {2, 7};
}

void TestAttendanceWorkdaysHelper::weekdaysFromRowEnabledReadsSundayFirstAndSortsSundayLast()
{
    QFETCH(QList<bool>, positions);
    QFETCH(QList<int>, weekdays);

    const WeekdayToggleRow row(positions);
    QCOMPARE(weekdaysFromRowEnabled(row), weekdays);
    // Writes the result into a fresh row and reads it again: the two conversions must undo each
    // other, whatever the length of the first row.
    WeekdayToggleRow again(QList<bool>(7, false));
    applyWeekdaysToRowEnabled(again, weekdaysFromRowEnabled(row));
    QCOMPARE(weekdaysFromRowEnabled(again), weekdays);
}

void TestAttendanceWorkdaysHelper::sameWeekdaySetsIgnoresOrderAndRepeats_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("repeats and order") << QList<int> {1, 2, 2} << QList<int> {2, 1} << true;
    QTest::newRow("one day more") << QList<int> {1, 2} << QList<int> {1, 2, 3} << false;
    QTest::newRow("same size, other days") << QList<int> {7, 1} << QList<int> {6, 1} << false;
    QTest::newRow("both empty") << QList<int> {} << QList<int> {} << true;
}

void TestAttendanceWorkdaysHelper::sameWeekdaySetsIgnoresOrderAndRepeats()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(bool, same);

    QCOMPARE(sameWeekdaySets(first, second), same);
    // Asked both ways, since a check that one list is contained in the other would accept {1, 2}
    // against {1, 2, 3} in one direction.
    QCOMPARE(sameWeekdaySets(second, first), same);
}

void TestAttendanceWorkdaysHelper::absentWorkdaysBetweenCountsWorkingDaysWithoutPresence_data()
{
    QTest::addColumn<CivilDate>("first");
    QTest::addColumn<CivilDate>("last");
    QTest::addColumn<Dates>("present");
    QTest::addColumn<qint64>("absent");

    // March 2025: the 1st is a Saturday, the 7th a Friday.
    QTest::newRow("last day before the first")
        << CivilDate {2025, 3, 10} << CivilDate {2025, 3, 9} << Dates {} << qint64(0);
    QTest::newRow("only Friday and Saturday")
        << CivilDate {2025, 3, 7} << CivilDate {2025, 3, 8} << Dates {} << qint64(0);
    // Sunday the 9th to Thursday the 13th are five working days; the 10th was attended, which
    // leaves 4.
    QTest::newRow("one week, one day present")
        << CivilDate {2025, 3, 9} << CivilDate {2025, 3, 15} << Dates {{2025, 3, 10}} << qint64(4);
    QTest::newRow("both ends inclusive") << CivilDate {2025, 3, 9} << CivilDate {2025, 3, 9} << Dates {} << qint64(1);
    // The range holds Thursday the 27th, a Friday, a Saturday and Sunday the 2nd, which was
    // attended, so 1 is left.
    QTest::newRow("across the month end")
        << CivilDate {2025, 2, 27} << CivilDate {2025, 3, 2} << Dates {{2025, 3, 2}} << qint64(1);
    // March has five Sundays and five Mondays and four each of Tuesday, Wednesday and Thursday: 5
    // + 5 + 4 + 4 + 4 = 22.
    QTest::newRow("whole March") << CivilDate {2025, 3, 1} << CivilDate {2025, 3, 31} << Dates {} << qint64(22);
}

void TestAttendanceWorkdaysHelper::absentWorkdaysBetweenCountsWorkingDaysWithoutPresence()
{
    QFETCH(CivilDate, first);
    QFETCH(CivilDate, last);
    QFETCH(Dates, present);
    QFETCH(qint64, absent);

    QCOMPARE(absentWorkdaysBetween(first, last, kSundayToThursday, present), absent);
}

void TestAttendanceWorkdaysHelper::absentWorkdaysThisMonthFollowsTheOrganisationMonthUpToYesterday_data()
{
    QTest::addColumn<QByteArray>("machineZone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<Dates>("present");
    QTest::addColumn<std::optional<QDateTime>>("since");
    QTest::addColumn<qint64>("absent");

    // 2025-03-01T03:00Z is 06:00 on the 1st of March in Baghdad and still the 28th of February in New York.
    const QDateTime first = utc(u"2025-03-01T03:00:00Z"_s);
    QTest::newRow("the organisation's 1st counts nothing, though the machine is still in February")
        << QByteArray("America/New_York") << first << Dates {} << std::optional<QDateTime>() << qint64(0);
    QTest::newRow("the organisation's 1st counts nothing in Tokyo either")
        << QByteArray("Asia/Tokyo") << first << Dates {} << std::optional<QDateTime>() << qint64(0);
    // 23:00 on the 28th in Baghdad, already the 1st of March in Tokyo. February through the 27th holds 20 days of
    // Sunday to Thursday.
    const QDateTime last = utc(u"2025-02-28T20:00:00Z"_s);
    QTest::newRow("the organisation's month through yesterday, though the machine is in March")
        << QByteArray("Asia/Tokyo") << last << Dates {} << std::optional<QDateTime>() << qint64(20);
    // The 3rd is a Monday and takes one off the 20; the 8th is a Saturday, never counted, so being
    // present on it changes nothing.
    QTest::newRow("present days do not count")
        << QByteArray("America/New_York") << last << Dates {{2025, 2, 3}, {2025, 2, 8}} << std::optional<QDateTime>()
        << qint64(19);
    // The day of creation counts: Thursday the 20th and then Sunday the 23rd to Thursday the 27th
    // make 6.
    QTest::newRow("created later in the month starts there")
        << QByteArray("America/New_York") << last << Dates {} << std::optional(utc(u"2025-02-20T12:00:00Z"_s))
        << qint64(6);
    QTest::newRow("created in an earlier month starts on the 1st")
        << QByteArray("America/New_York") << last << Dates {} << std::optional(utc(u"2025-01-10T12:00:00Z"_s))
        << qint64(20);
    // Counting would start on the 28th and end yesterday, on the 27th, so the range is empty.
    QTest::newRow("created today counts nothing")
        << QByteArray("America/New_York") << last << Dates {} << std::optional(last) << qint64(0);
    // 2025-02-19T21:30Z: 00:30 on the 20th in Baghdad, the 19th in New York.
    QTest::newRow("creation date read on the organisation's calendar")
        << QByteArray("America/New_York") << utc(u"2025-02-26T12:00:00Z"_s) << Dates {}
        << std::optional(utc(u"2025-02-19T21:30:00Z"_s)) << qint64(4);
}

void TestAttendanceWorkdaysHelper::absentWorkdaysThisMonthFollowsTheOrganisationMonthUpToYesterday()
{
    QFETCH(QByteArray, machineZone);
    QFETCH(QDateTime, now);
    QFETCH(Dates, present);
    QFETCH(std::optional<QDateTime>, since);
    QFETCH(qint64, absent);

    // The zone is kept here and put back before the comparison, because a failed QCOMPARE returns
    // at once and would leave the rest of the run in this row's zone.
    const QByteArray zone = qgetenv("TZ");
    testsupport::useMachineZone(machineZone);
    platform::Clock::setFixed(now);
    // The working week is not passed in; the expected counts hold for Sunday to Thursday.
    const qint64 counted = absentWorkdaysThisMonth(present, since);
    testsupport::useMachineZone(zone);
    QCOMPARE(counted, absent);
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestAttendanceWorkdaysHelper)
#include "tst_attendance_workdays_helper.moc"
