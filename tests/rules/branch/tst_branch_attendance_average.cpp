/*
 * Checks the average attendance rate of a branch for March 2025. Each row chains calls on a small
 * builder that collects employees, attendance records and leave days, then adds the organisation's
 * current day and the expected average. The test hands these to the rule with a fixed month and
 * working week. An expected value may be absent, which is a different outcome from an average of
 * 0.
 */
#include "core/organization_timezone.h"
#include "rules/branch_attendance_average.h"
#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// March 2025 in a Sunday-to-Thursday week: work days 2-6, 9-13, 16-20, 23-27, 30 and 31 (22 in all).
const QList<int> kSundayToThursday {7, 1, 2, 3, 4};
const CivilDate kSixthOfMarch {2025, 3, 6}; // five work days counted: 2 to 6 March

// Takes a wall-clock time in the organisation's zone and returns the instant in UTC, so rows can
// be written in local hours.
QDateTime baghdad(int month, int day, const QTime &time)
{
    return QDateTime(QDate(2025, month, day), time, OrganizationTimezone::zone()).toUTC();
}

// One branch's month as the statistics tab fetches it.
struct BranchMonth
{
    QList<EmployeeListRow> employees;
    QList<AttendanceListRow> records;
    QHash<QString, QSet<QDate>> leaves;

    // Returns the builder itself so calls can be chained. The default creation date, 5 January,
    // lies before March, so such an employee is counted from the month's first work day.
    BranchMonth &employee(const QString &id, const QDateTime &createdAt = baghdad(1, 5, QTime(10, 0)))
    {
        EmployeeListRow row;
        row.id = id;
        row.isActive = true;
        row.createdAt = createdAt;
        employees.append(row);
        return *this;
    }

    // A check-in at the time given and, unless left out, a check-out at 17:05, on each of the March days.
    BranchMonth &worked(
        const QString &recordId, const QList<int> &days, const QTime &checkIn = QTime(8, 55), bool checkedOut = true)
    {
        for (const int day : days) {
            records.append(record(recordId, u"check_in"_s, day, checkIn));
            if (checkedOut)
                records.append(record(recordId, u"check_out"_s, day, QTime(17, 5)));
        }
        return *this;
    }

    // The days go into a set under the id exactly as given, so naming a day twice has no further
    // effect.
    BranchMonth &onLeave(const QString &id, const QList<int> &days)
    {
        for (const int day : days)
            leaves[id].insert(QDate(2025, 3, day));
        return *this;
    }

    // The employee id is stored with its blanks, and only the record's own id is built from the
    // trimmed form, as in "a-check_in-3". The row about trimmed ids depends on this. The work date
    // is midnight UTC of the calendar day, while the timestamp is the real instant.
    static AttendanceListRow record(const QString &employeeId, const QString &type, int day, const QTime &time)
    {
        AttendanceListRow row;
        row.id = u"%1-%2-%3"_s.arg(employeeId.trimmed(), type).arg(day);
        row.employeeId = employeeId;
        row.attendanceType = type;
        row.timestamp = baghdad(3, day, time);
        row.workDate = QDateTime(QDate(2025, 3, day), QTime(0, 0), QTimeZone::utc());
        return row;
    }
};

// These are the five work days up to the 6th, so working them all gives 5 of 5 when that day is
// today.
const QList<int> kFirstWeek {2, 3, 4, 5, 6};

} // namespace

Q_DECLARE_METATYPE(BranchMonth)
Q_DECLARE_METATYPE(CivilDate)
Q_DECLARE_METATYPE(std::optional<double>)

class TestBranchAttendanceAverage final : public QObject
{
    Q_OBJECT

private slots:
    void average_data();
    void average();
};

void TestBranchAttendanceAverage::average_data()
{
    QTest::addColumn<BranchMonth>("month");
    QTest::addColumn<CivilDate>("orgToday");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("on time every work day: 100")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, kFirstWeek) << kSixthOfMarch << std::optional(100.0);
    QTest::newRow("late arrivals are present days, not absences") << BranchMonth().employee(u"a"_s).worked(
        u"a"_s, kFirstWeek, QTime(9, 40)) << kSixthOfMarch << std::optional(100.0);
    QTest::newRow("a check-in without check-out is a present day") << BranchMonth().employee(u"a"_s).worked(
        u"a"_s, {2, 3}, QTime(9, 0), false) << kSixthOfMarch << std::optional(40.0);
    QTest::newRow("absent work days lower the rate: 2 of 5")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, {2, 3}) << kSixthOfMarch << std::optional(40.0);
    QTest::newRow("leave days count as present: 2 worked and 2 on leave of 5")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, {2, 3}).onLeave(u"a"_s, {4, 5}) << kSixthOfMarch
        << std::optional(80.0);
    // Up to 3 March only the 2nd and 3rd are work days. The 1st is a Saturday, and the 7th is a
    // Friday still to come, so 1 of 2 gives 50.
    QTest::newRow("days off and today's later days are not counted")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, {1, 2, 7}) << CivilDate {2025, 3, 3} << std::optional(50.0);
    // Creation on the 4th leaves the 4th, 5th and 6th to count, and the first two are worked: 200
    // / 3, about 66.7.
    QTest::newRow("created mid-month: counted from the creation day, 2 of 3")
        << BranchMonth().employee(u"a"_s, baghdad(3, 4, QTime(11, 0))).worked(u"a"_s, {4, 5}) << kSixthOfMarch
        << std::optional(200.0 / 3.0);
    // The second employee has one counted day and missed it, so the rates are 100 and 0 and their
    // mean is 50. Pooling the days would give 5 of 6, about 83.3.
    QTest::newRow("the mean of the rates, not of the days: 100 and 0 of one day")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, kFirstWeek).employee(u"b"_s, baghdad(3, 6, QTime(8, 0)))
        << kSixthOfMarch << std::optional(50.0);
    QTest::newRow("someone with no record counts with 0")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, kFirstWeek).employee(u"b"_s) << kSixthOfMarch
        << std::optional(50.0);
    // The second employee has no day to count in March, yet still enters the mean as 0: (100 + 0)
    // / 2.
    QTest::newRow("someone created after the month counts with 0")
        << BranchMonth().employee(u"a"_s).worked(u"a"_s, kFirstWeek).employee(u"b"_s, baghdad(4, 2, QTime(9, 0)))
        << kSixthOfMarch << std::optional(50.0);
    // Records under " a " count for "a", while the record with a blank id belongs to nobody and
    // changes nothing.
    QTest::newRow("records are matched on the trimmed employee id")
        << BranchMonth().employee(u"a"_s).worked(u" a "_s, kFirstWeek).worked(u"  "_s, {2}) << kSixthOfMarch
        << std::optional(100.0);
    QTest::newRow("a past month is counted whole: 5 of 22") << BranchMonth().employee(u"a"_s).worked(u"a"_s, kFirstWeek)
                                                            << CivilDate {2025, 4, 10} << std::optional(500.0 / 22.0);
    // Two leave days of 22 give the first employee 200 / 22 and the second has 0, so the mean is
    // 100 / 22, about 4.5.
    QTest::newRow("a later month is counted whole too: its leave days of 22")
        << BranchMonth().employee(u"a"_s).onLeave(u"a"_s, {30, 31}).employee(u"b"_s) << CivilDate {2025, 2, 20}
        << std::optional(100.0 / 22.0);
    QTest::newRow("a later month without leave: 0, not nothing")
        << BranchMonth().employee(u"a"_s) << CivilDate {2025, 2, 20} << std::optional(0.0);
    // Records alone do not make an employee: with an empty employee list the result holds no
    // value.
    QTest::newRow("nobody to count: nothing")
        << BranchMonth().worked(u"a"_s, kFirstWeek) << kSixthOfMarch << std::optional<double>();
}

void TestBranchAttendanceAverage::average()
{
    QFETCH(BranchMonth, month);
    QFETCH(CivilDate, orgToday);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> average
        = branchAttendanceAverage(month.employees, month.records, month.leaves, orgToday, 3, 2025, kSundayToThursday);
    // A failed QCOMPARE leaves the function, so below this line both values are present or both
    // absent, and the average can be dereferenced whenever the expected value exists.
    QCOMPARE(average.has_value(), expected.has_value());
    // Rates such as 200 / 3 have no exact binary form, so the values are compared within a small
    // tolerance.
    if (expected)
        QVERIFY2(qAbs(*average - *expected) < 1e-9, qPrintable(u"%1 != %2"_s.arg(*average).arg(*expected)));
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestBranchAttendanceAverage)
#include "tst_branch_attendance_average.moc"
