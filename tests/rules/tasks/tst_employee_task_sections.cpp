/*
 * Checks which employee tasks a period tab keeps, how status and employee filters narrow them,
 * which section a task falls into and what its due line says. Rows are built from Baghdad calendar
 * days, and results are mostly reduced to id lists, so both membership and order are compared.
 * Periods and sections are worked out from an anchor day passed in, while the due line reads the
 * clock. That clock is pinned before every test run and released after it.
 */
#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "rules/employee_task_sections.h"
#include "utils/employee_task_due_line.h"

#include "support/machine_zones.h"
#include "support/text_language.h"

#include "platform/clock.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// 14:00 in Baghdad on that organisation day.
TaskListRow taskDue(const QString &id, QDate day, const QString &status, const QString &employee = u"e1"_s)
{
    TaskListRow row;
    row.id = id;
    row.title = id;
    row.employeeId = employee;
    row.status = status;
    // 14:00 in Baghdad is 11:00 UTC. The row stores the UTC instant, so the code under test has to
    // convert back to find the due day.
    row.dueDate = OrganizationTimezone::wallToUtc(CivilDate::fromQDate(day), QTime(14, 0));
    return row;
}

// Order is kept, so comparing id lists also catches rows that were reordered.
QStringList ids(const QList<TaskListRow> &rows)
{
    QStringList out;
    for (const TaskListRow &row : rows)
        out.append(row.id);
    return out;
}

} // namespace

class TestEmployeeTaskSections final : public QObject
{
    Q_OBJECT

private slots:
    // Wednesday 13 May 2026 10:00 Baghdad, late evening on the machine of some zones.
    void init() { platform::Clock::setFixed(QDateTime(QDate(2026, 5, 13), QTime(7, 0), Qt::UTC)); }
    // Qt Test runs this after each data row, also when a check failed, so the pinned time doesn't
    // leak into the next run.
    void cleanup() { platform::Clock::setSource({}); }

    void periods_data()
    {
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("dueDays");
        QTest::addColumn<QStringList>("kept");
        // 25 February 2024 is a Sunday and 2 March the Saturday after it. The outer two days lie
        // one day beyond either edge, so a week shifted by one day would fail.
        const QStringList around {u"2024-02-24"_s, u"2024-02-25"_s, u"2024-03-02"_s, u"2024-03-03"_s};
        // The period is stored as an int column; periods() casts it back to the enum.
        QTest::newRow("week from a sunday anchor runs to saturday") << QDate(
            2024, 2, 25) << int(EmployeeTaskPeriod::week) << around << QStringList {u"2024-02-25"_s, u"2024-03-02"_s};
        QTest::newRow("week from a saturday anchor starts the sunday before") << QDate(
            2024, 3, 2) << int(EmployeeTaskPeriod::week) << around << QStringList {u"2024-02-25"_s, u"2024-03-02"_s};
        QTest::newRow("february 2024 ends on the 29th")
            << QDate(2024, 2, 29) << int(EmployeeTaskPeriod::month)
            << QStringList {u"2024-01-31"_s, u"2024-02-01"_s, u"2024-02-29"_s, u"2024-03-01"_s}
            << QStringList {u"2024-02-01"_s, u"2024-02-29"_s};
        QTest::newRow("today keeps the anchor day alone")
            << QDate(2024, 2, 29) << int(EmployeeTaskPeriod::today) << QStringList {u"2024-02-29"_s, u"2024-03-01"_s}
            << QStringList {u"2024-02-29"_s};
    }
    void periods()
    {
        QFETCH(QDate, anchor);
        QFETCH(int, period);
        QFETCH(QStringList, dueDays);
        QFETCH(QStringList, kept);
        QList<TaskListRow> rows;
        for (const QString &day : dueDays)
            rows.append(taskDue(day, QDate::fromString(day, Qt::ISODate), u"completed"_s));
        QCOMPARE(
            ids(filterEmployeeTasksForPeriod(rows, EmployeeTaskPeriod(period), CivilDate::fromQDate(anchor))), kept);
    }

    void earlierTasks_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("unfinished earlier task shows in every tab") << u"pending"_s << true;
        QTest::newRow("started earlier task shows in every tab") << u"in_progress"_s << true;
        QTest::newRow("completed earlier task shows in none") << u"completed"_s << false;
    }
    void earlierTasks()
    {
        QFETCH(QString, status);
        QFETCH(bool, shown);
        // 1 March lies before the day, the week and the month of this anchor, so a row can show up
        // solely through the rule for unfinished earlier tasks.
        const CivilDate anchor {2026, 5, 13};
        const TaskListRow row = taskDue(u"t"_s, QDate(2026, 3, 1), status);
        for (const auto period : {EmployeeTaskPeriod::today, EmployeeTaskPeriod::week, EmployeeTaskPeriod::month})
            QCOMPARE(employeeTaskInPeriod(row, period, anchor), shown);
        // A completed task that no tab shows needs no section, so the section is checked for shown
        // rows alone.
        if (shown)
            QCOMPARE(employeeTaskSection(row, anchor), EmployeeTaskSection::overdue);
    }

    void sections_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("key");
        QTest::newRow("unfinished before the anchor is overdue") << QDate(2026, 5, 11) << u"pending"_s << u"overdue"_s;
        // The week tab still keeps this task, so it needs a section. Being completed it must not
        // land in overdue, and it falls through to later.
        QTest::newRow("completed earlier this week sorts under later")
            << QDate(2026, 5, 11) << u"completed"_s << u"later"_s;
        QTest::newRow("on the anchor is today") << QDate(2026, 5, 13) << u"in_progress"_s << u"today"_s;
        QTest::newRow("the day after is tomorrow") << QDate(2026, 5, 14) << u"pending"_s << u"tomorrow"_s;
        QTest::newRow("further on is later") << QDate(2026, 5, 20) << u"pending"_s << u"later"_s;
    }
    void sections()
    {
        QFETCH(QDate, due);
        QFETCH(QString, status);
        QFETCH(QString, key);
        const TaskListRow row = taskDue(u"t"_s, due, status);
        // Comparing the key and not the enum also fixes the texts that taskSectionTitle takes as
        // input.
        QCOMPARE(employeeTaskSectionKey(employeeTaskSection(row, CivilDate {2026, 5, 13})), key);
    }

    // The clock stands at 13 May while the anchor is 20 May. The same row is therefore in the
    // today section, yet its due line prints the date, because for the line today is still the
    // 13th.
    void sectionsFollowTheAnchorDueLineTheRealToday()
    {
        const TaskListRow row = taskDue(u"t"_s, QDate(2026, 5, 20), u"pending"_s);
        QCOMPARE(employeeTaskSection(row, CivilDate {2026, 5, 20}), EmployeeTaskSection::today);
        QCOMPARE(employeeTaskDueLine(row), u"يستحق 20/05 | 2:00\u202Fم"_s);
        QCOMPARE(
            employeeTaskDueLine(taskDue(u"t"_s, QDate(2026, 5, 13), u"pending"_s)), u"يستحق اليوم | 2:00\u202Fم"_s);
        const TaskListRow tomorrow = taskDue(u"t"_s, QDate(2026, 5, 14), u"pending"_s);
        // The line is built inside the callback, since its text has to be read while Kurdish is in
        // force.
        QCOMPARE(testsupport::inLanguage(true, [&] { return employeeTaskDueLine(tomorrow); }),
            u"سبەینێ کاتی تەواوکردنە | 2:00\u202Fم"_s);
        QCOMPARE(testsupport::inLanguage(true, [&] { return employeeTaskDueLine(row); }),
            u"کاتی تەواوکردنە 20/05 | 2:00\u202Fم"_s);
        // The late wording goes by the day even for a completed task, unlike the section, which
        // leaves completed tasks out of overdue.
        QCOMPARE(employeeTaskDueLine(taskDue(u"t"_s, QDate(2026, 5, 12), u"completed"_s)), u"متأخرة | 2:00\u202Fم"_s);
    }

    void statusFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("kept");
        // Filter codes are plain ints: 0 keeps all, 1 in progress, 2 completed. A code outside
        // these, such as 7, acts like 0 and does not empty the list.
        QTest::newRow("all keeps everything") << 0 << QStringList {u"p"_s, u"i"_s, u"o"_s, u"c"_s, u"late"_s};
        QTest::newRow("in progress keeps stored in_progress and overdue only") << 1 << QStringList {u"i"_s, u"o"_s};
        QTest::newRow("completed keeps completed") << 2 << QStringList {u"c"_s};
        QTest::newRow("an unknown filter keeps everything")
            << 7 << QStringList {u"p"_s, u"i"_s, u"o"_s, u"c"_s, u"late"_s};
    }
    void statusFilter()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, kept);
        const QList<TaskListRow> rows {taskDue(u"p"_s, QDate(2026, 5, 13), u"pending"_s),
            taskDue(u"i"_s, QDate(2026, 5, 13), u"in_progress"_s), taskDue(u"o"_s, QDate(2026, 5, 13), u"overdue"_s),
            taskDue(u"c"_s, QDate(2026, 5, 13), u"completed"_s),
            // pending past due: effectively overdue, but the filter reads the stored status
            taskDue(u"late"_s, QDate(2026, 5, 1), u"pending"_s)};
        // No employee is given, so the status code alone decides what stays.
        QCOMPARE(ids(filterEmployeeTasks(rows, filter, {})), kept);
    }

    void employeeFilterIsTrimmed()
    {
        // The stored id and the filter text are both trimmed, so " e1 " matches "  e1".
        const QList<TaskListRow> rows {taskDue(u"a"_s, QDate(2026, 5, 13), u"pending"_s, u" e1 "_s),
            taskDue(u"b"_s, QDate(2026, 5, 13), u"pending"_s, u"e2"_s)};
        QCOMPARE(ids(filterEmployeeTasks(rows, 0, u"  e1"_s)), QStringList {u"a"_s});
        // A filter of blanks counts as no filter. The extra parentheses keep the macro from
        // splitting its arguments at the comma inside the braces.
        QCOMPARE(ids(filterEmployeeTasks(rows, 0, u"   "_s)), (QStringList {u"a"_s, u"b"_s}));
    }

    // The one-pass tabs keep what the two filters keep one after the other, each row with its own due day.
    void tabsInOnePass_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("employee");
        QTest::newRow("every task") << 0 << QString();
        QTest::newRow("in progress") << 1 << QString();
        QTest::newRow("completed") << 2 << QString();
        QTest::newRow("one employee, trimmed") << 0 << u" e2 "_s;
        QTest::newRow("in progress of one employee") << 1 << u"e1"_s;
    }
    void tabsInOnePass()
    {
        QFETCH(int, filter);
        QFETCH(QString, employee);
        const CivilDate anchor {2026, 5, 13};
        QList<TaskListRow> rows;
        const QStringList statuses {u"pending"_s, u"in_progress"_s, u"overdue"_s, u"completed"_s};
        // From late March to late June: before, inside and after each period.
        for (int i = 0; i < 48; ++i)
            rows.append(taskDue(u"t%1"_s.arg(i), QDate(2026, 5, 13).addDays(i * 2 - 48), statuses.at(i % 4),
                i % 3 == 0 ? u"e2 "_s : u"e1"_s));
        // The due days are worked out once beforehand and must line up with rows index by index.
        const std::array<EmployeeTaskTab, 3> tabs
            = employeeTaskTabs(rows, employeeTaskDueDays(rows), filter, employee, anchor);
        const QList<TaskListRow> kept = filterEmployeeTasks(rows, filter, employee);
        // The order has to match the tab indexes: 0 today, 1 week, 2 month.
        const std::array periods {EmployeeTaskPeriod::today, EmployeeTaskPeriod::week, EmployeeTaskPeriod::month};
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            const EmployeeTaskTab &shown = tabs.at(tab);
            QCOMPARE(ids(shown.tasks), ids(filterEmployeeTasksForPeriod(kept, periods.at(tab), anchor)));
            // A failed QCOMPARE leaves the test method, so the loop below can't index past a
            // shorter dueDays list.
            QCOMPARE(shown.dueDays.size(), shown.tasks.size());
            for (qsizetype i = 0; i < shown.tasks.size(); ++i)
                QCOMPARE(shown.dueDays.at(i), OrganizationTimezone::dateOnlyOrg(shown.tasks.at(i).dueDate));
        }
        // Two empty lists would also compare equal, so at least the month tab must hold something
        // for the comparison to mean anything.
        QVERIFY(!tabs.at(2).tasks.isEmpty());
    }

    void sectionTitles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("overdue") << u"overdue"_s << u"متأخرة"_s << u"دواکەوتوو"_s;
        QTest::newRow("today") << u"today"_s << u"اليوم"_s << u"ئەمڕۆ"_s;
        QTest::newRow("tomorrow") << u"tomorrow"_s << u"غداً"_s << u"سبەینێ"_s;
        QTest::newRow("later") << u"later"_s << u"لاحقاً"_s << u"دواتر"_s;
        // An unknown key is returned as the title in both languages, not as an empty text.
        QTest::newRow("an unknown key stays as it is") << u"other"_s << u"other"_s << u"other"_s;
    }
    void sectionTitles()
    {
        QFETCH(QString, key);
        QFETCH(QString, arabic);
        QFETCH(QString, kurdish);
        // This call relies on Arabic being the language in force by default; the next one switches
        // to Kurdish for the callback.
        QCOMPARE(taskSectionTitle(key), arabic);
        QCOMPARE(testsupport::inLanguage(true, [&key] { return taskSectionTitle(key); }), kurdish);
    }
};

// Results must not depend on the zone of the machine. A due at 11:00 UTC is already the next
// calendar day at UTC+14, so code that read local dates would fail there.
CORVANTILE_TEST_IN_MACHINE_ZONES(TestEmployeeTaskSections)

#include "tst_employee_task_sections.moc"
