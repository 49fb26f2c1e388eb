/*
 * Checks which dates a task log period holds, and how a list of tasks turns into a completion
 * percentage, an overdue count, a status line and advice. It also checks the count of open tasks
 * per employee. Due times are given as hours from the fixed morning of the test clock, so a
 * negative offset means past due. The clock is pinned around every run, because whether a task is
 * overdue depends on the current time.
 */
#include "rules/task_period_summary.h"

#include "support/test_clock.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// The test clock's morning is Wednesday 13 May 2026 in Baghdad.
QDateTime hoursFromNow(int hours)
{
    // The cast makes the multiplication run in 64 bits, the width addSecs takes.
    return testsupport::workingMorning().addSecs(qint64(hours) * 3600);
}

// No id or title is set: the summary and the counts are checked from status, due time and assignee
// alone.
TaskListRow row(const QString &status, int dueInHours, const QString &employeeId = u"e1"_s)
{
    TaskListRow task;
    task.status = status;
    task.dueDate = hoursFromNow(dueInHours);
    task.employeeId = employeeId;
    return task;
}

} // namespace

class TestTaskPeriodSummary final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills a data table before it calls init, so row() in summaryAndAdvice_data has to
    // work without the pinned clock.
    void init() { testsupport::TestClock::pin(); }
    void cleanup() { testsupport::TestClock::reset(); }

    void periodHoldsTheDate_data()
    {
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("inside");
        // The week of this Wednesday runs from Sunday 10 to Saturday 16 May; the 17th already
        // opens the next one.
        const QDate wednesday(2026, 5, 13);
        const QDate sunday(2026, 5, 17);
        const int today = int(TaskLogPeriod::today);
        const int three = int(TaskLogPeriod::lastThreeDays);
        const int week = int(TaskLogPeriod::week);
        const int month = int(TaskLogPeriod::month);
        QTest::newRow("today is the anchor itself") << wednesday << today << wednesday << true;
        QTest::newRow("today leaves out the day before") << wednesday << today << wednesday.addDays(-1) << false;
        QTest::newRow("the week holds the anchor's Saturday") << wednesday << week << QDate(2026, 5, 16) << true;
        QTest::newRow("the week starts on the Sunday before") << wednesday << week << QDate(2026, 5, 10) << true;
        QTest::newRow("the next Sunday is another week") << wednesday << week << sunday << false;
        QTest::newRow("a Sunday anchor starts its own week") << sunday << week << sunday << true;
        QTest::newRow("a Sunday anchor runs to the next Saturday") << sunday << week << QDate(2026, 5, 23) << true;
        QTest::newRow("a Sunday anchor leaves out the Saturday before")
            << sunday << week << QDate(2026, 5, 16) << false;
        // The anchor counts as one of the three days: 30 March, 31 March and 1 April. The span
        // crosses a month end, so plain day-number arithmetic would fail.
        QTest::newRow("three days reach two days before the anchor")
            << QDate(2026, 4, 1) << three << QDate(2026, 3, 30) << true;
        // The pinned today is 13 May, well away from the anchor, so a period measured from the
        // clock would wrongly hold this date.
        QTest::newRow("three days count from the anchor, not from today")
            << QDate(2026, 4, 1) << three << wednesday << false;
        QTest::newRow("three days stop before the third day back")
            << QDate(2026, 4, 1) << three << QDate(2026, 3, 29) << false;
        QTest::newRow("the month holds its last day") << wednesday << month << QDate(2026, 5, 31) << true;
        // Month and day match here, so the row fails if the year is left out of the comparison.
        QTest::newRow("the month leaves out the same day a year earlier")
            << wednesday << month << QDate(2025, 5, 13) << false;
    }
    void periodHoldsTheDate()
    {
        QFETCH(QDate, anchor);
        QFETCH(int, period);
        QFETCH(QDate, date);
        QFETCH(bool, inside);
        QCOMPARE(dateInTaskLogPeriod(CivilDate::fromQDate(date), TaskLogPeriod(period), CivilDate::fromQDate(anchor)),
            inside);
    }

    // A due instant counts by its organisation date: 21:30 UTC on Saturday is already Sunday in Baghdad.
    void dueInstantCountsByTheOrganisationDate()
    {
        const CivilDate anchor {2026, 5, 13};
        // Baghdad is three hours ahead of UTC: 21:30 becomes 00:30 on Sunday the 17th, outside the
        // week, while 20:30 becomes 23:30 on Saturday, still inside.
        QVERIFY(!taskDueInPeriod(QDateTime(QDate(2026, 5, 16), QTime(21, 30), Qt::UTC), TaskLogPeriod::week, anchor));
        QVERIFY(taskDueInPeriod(QDateTime(QDate(2026, 5, 16), QTime(20, 30), Qt::UTC), TaskLogPeriod::week, anchor));
    }

    void summaryAndAdvice_data()
    {
        QTest::addColumn<QList<TaskListRow>>("tasks");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("overdue");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("advice");
        // Offsets of five hours either way keep the tasks clearly before or after now, so no row
        // depends on the exact boundary.
        const TaskListRow done = row(u"completed"_s, -5);
        const TaskListRow open = row(u"pending"_s, 5);
        const TaskListRow late = row(u"pending"_s, -5);
        QTest::newRow("2 of 3 without overdue is steady progress")
            << QList {done, done, open} << 67 << 2.0 / 3 << 0 << u"مكتملة \u200E2 / 3"_s
            << u"تقدم ملحوظ؛ أكمل المهام المفتوحة قبل نهاية الفترة."_s;
        // At 50 percent the overdue task decides the advice, ahead of any remark on progress.
        QTest::newRow("1 of 2 with one overdue asks to review it") << QList {done,
            late} << 50 << 0.5 << 1 << u"مكتملة \u200E1 / 2"_s << u"راجع المهام المتأخرة أولاً لتحسين مؤشر الإنجاز."_s;
        // A share of 80 percent is looked at before the overdue count, so one late task doesn't
        // replace the praise.
        QTest::newRow("4 of 5 is high even with one overdue")
            << QList {done, done, done, done, late} << 80 << 0.8 << 1 << u"مكتملة \u200E4 / 5"_s
            << u"إنجاز مرتفع في هذه الفترة؛ حافظ على وتيرة الإغلاق."_s;
        // With nothing overdue the share decides: 33 percent gets the call to focus, where 67
        // percent gets steady progress.
        QTest::newRow("1 of 3 without overdue asks to focus")
            << QList {done, open, open} << 33 << 1.0 / 3 << 0 << u"مكتملة \u200E1 / 3"_s
            << u"ركّز على المهام الأقرب استحقاقاً لرفع نسبة الإنجاز."_s;
        // The stored status is in_progress, so the overdue count must come from the due time and
        // not from the status text.
        QTest::newRow("an in-progress task past due counts as overdue")
            << QList {row(u"in_progress"_s, -1)} << 0 << 0.0 << 1 << u"مكتملة \u200E0 / 1"_s
            << u"راجع المهام المتأخرة أولاً لتحسين مؤشر الإنجاز."_s;
        // The total is the divisor, so an empty list needs its own answer: zeros and separate
        // texts, not a division by zero.
        QTest::newRow("no tasks gives zeros") << QList<TaskListRow>() << 0 << 0.0 << 0 << u"لا مهام في الفترة المحددة"_s
                                              << u"لا توجد مهام ضمن الفترة المختارة."_s;
    }
    void summaryAndAdvice()
    {
        QFETCH(QList<TaskListRow>, tasks);
        QFETCH(int, percent);
        QFETCH(double, fraction);
        QFETCH(int, overdue);
        QFETCH(QString, line);
        QFETCH(QString, advice);
        const TaskPeriodSummary summary = summarizeTaskPeriod(tasks);
        QCOMPARE(summary.total, tasks.size());
        QCOMPARE(summary.percent(), percent);
        // The fraction is a double, and thirds have no exact form, so a small tolerance replaces
        // equality.
        QVERIFY(qAbs(summary.fraction() - fraction) < 1e-9);
        QCOMPARE(summary.overdue, overdue);
        QCOMPARE(summary.completionLine(), line);
        QCOMPARE(summary.advice(), advice);
    }

    // Two pending, one overdue and three completed give 3; a pool task without assignee counts for nobody; ids
    // are trimmed.
    void openCountsPerEmployee()
    {
        const QList<TaskListRow> tasks {row(u"pending"_s, 5), row(u"pending"_s, 6, u" e1 "_s), row(u"pending"_s, -3),
            row(u"completed"_s, -3), row(u"completed"_s, 5), row(u"completed"_s, -30), row(u"pending"_s, 5, u"  "_s),
            row(u"in_progress"_s, 2, u"e2"_s)};
        const QHash<QString, int> counts = openTaskCountsByEmployee(tasks);
        QCOMPARE(counts.value(u"e1"_s), 3);
        QCOMPARE(counts.value(u"e2"_s), 1);
        // value() returns 0 for a missing key and would hide stray entries. A size of 2 shows that
        // neither the blank assignee nor the untrimmed " e1 " got a key of its own.
        QCOMPARE(counts.size(), 2);
    }
};

// These rules need no windows, so the test runs on a core application without a GUI.
QTEST_GUILESS_MAIN(TestTaskPeriodSummary)
#include "tst_task_period_summary.moc"
