/*
 * Checks the daily attendance and daily tasks summaries, from the counting rules up to the open
 * pages. The rule tests fill controllers or call their static functions with rows made by row,
 * rowsOf and task, so each expected figure can be worked out by hand and no server is asked. The
 * page tests go through _openHome, which must see the branch's startup finish before a summary is
 * opened, and then take the summary's controller from the registry. They share one server, so the
 * test that adds a check-in also cancels it. The last test compares the controllers with plain
 * loops and only logs the times.
 */
#include "controller/attendance/daily_attendance_summary_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/tasks/daily_tasks_summary_controller.h"
#include "core/organization_timezone.h"
#include "rules/task_status_rules.h"
#include "service_layer/branches_api_service.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/branch/daily_attendance_summary_page.h"
#include "view/branch/daily_tasks_summary_page.h"
#include "widget/daily_summary_charts.h"
#include "widget/employee_picker_sheet.h"
#include "widget/summary_segment.h"

#include "platform/bar_chart.h"
#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/timer.h"

#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Kind = AttendancePresenceKind;

namespace {

// The name doubles as the employee id, so rows that are later matched by id need different names.
AttendanceSummaryEmployee row(const QString &name, Kind kind, const QString &job = {})
{
    AttendanceSummaryEmployee r;
    r.employeeId = name;
    r.name = name;
    r.jobTitle = job;
    r.kind = kind;
    return r;
}

// Gives the rows the ids e0, e1 and so on, taken from the size before each append. The kinds come
// as int because the data tables hold them so, and they are cast without a check.
QList<AttendanceSummaryEmployee> rowsOf(const QList<int> &kinds)
{
    QList<AttendanceSummaryEmployee> rows;
    for (const int k : kinds)
        rows.append(row(u"e"_s + QString::number(rows.size()), Kind(k)));
    return rows;
}

// The id is also the title. Without an employee the task counts as unassigned, which the summary
// shows as a dash.
TaskListRow task(const QString &id, const QString &status, const QDateTime &due, const QString &employee = {})
{
    TaskListRow t;
    t.id = id;
    t.title = id;
    t.status = status;
    t.dueDate = due;
    t.employeeId = employee;
    return t;
}

} // namespace

// Presence kinds and task statuses pass through the data tables as int and are cast back in the
// test. Only the tests that call _openHome need the server; the others work on controllers and
// widgets made on the spot.
class TestDailySummaries final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void presenceCodesPerSide_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("arrival");
        QTest::addColumn<int>("departure");
        // Blanks are trimmed but case is kept, so " late " is late while "Late" in the next row
        // falls through to absent.
        QTest::newRow("blanks around late are trimmed") << u" late "_s << int(Kind::late) << int(Kind::late);
        QTest::newRow("capital first letter is absent") << u"Late"_s << int(Kind::absent) << int(Kind::absent);
        // Of these codes it is the one whose meaning depends on the side: a delegate counts as
        // present when leaving and as absent on arrival.
        QTest::newRow("delegate present only on departure")
            << u"delegate_present"_s << int(Kind::absent) << int(Kind::delegatePresent);
        QTest::newRow("vacation is on leave") << u"vacation"_s << int(Kind::onLeave) << int(Kind::onLeave);
        QTest::newRow("no_face is absent") << u"no_face"_s << int(Kind::absent) << int(Kind::absent);
        QTest::newRow("suspended") << u"suspended"_s << int(Kind::suspended) << int(Kind::suspended);
    }
    void presenceCodesPerSide()
    {
        QFETCH(QString, code);
        QFETCH(int, arrival);
        QFETCH(int, departure);
        QCOMPARE(int(DailyAttendanceSummaryController::arrivalPresenceFromApi(code)), arrival);
        QCOMPARE(int(DailyAttendanceSummaryController::departurePresenceFromApi(code)), departure);
    }

    void attendanceFigures_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("suspended");
        const int on = int(Kind::onTime), ab = int(Kind::absent), su = int(Kind::suspended);
        // The percentage is present over total, rounded: 2 / 3 is 66.7 and gives 67.
        QTest::newRow("2 of 3 gives 67") << QList<int> {on, on, ab} << 3 << 2 << 67 << 0;
        // 1 / 8 is exactly 12.5, so this row fixes that halves go up; rounding halves to the even
        // number would give 12.
        QTest::newRow("1 of 8 gives 13") << QList<int> {on, ab, ab, ab, ab, ab, ab, ab} << 8 << 1 << 13 << 0;
        QTest::newRow("1 of 3 gives 33") << QList<int> {on, ab, ab} << 3 << 1 << 33 << 0;
        // Suspended people are left out of the headcount. That makes the total 0, and the
        // percentage has to be 0 and not a division by zero.
        QTest::newRow("all suspended") << QList<int> {su, su} << 0 << 0 << 0 << 2;
        QTest::newRow("a delegate present counts as present only")
            << QList<int> {int(Kind::delegatePresent), ab} << 2 << 1 << 50 << 0;
    }
    void attendanceFigures()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, total);
        QFETCH(int, present);
        QFETCH(int, percent);
        QFETCH(int, suspended);
        DailyAttendanceSummaryController c;
        // The figures follow the selected tab. The rows go into the departure list alone, so tab 1
        // must be chosen; on the arrival tab the counts would come from an empty list.
        c.departureEmployees.set(rowsOf(kinds));
        c.setArrivalTab(1);
        QCOMPARE(c.totalHeadcount(), total);
        QCOMPARE(c.presentCount(), present);
        QCOMPARE(c.percentRounded(), percent);
        QCOMPARE(c.summarySuspended(), suspended);
        // The four split counts cover the on-time and absent rows and nothing else used here. In
        // the delegate row the total is 2 but this sum is 1: the delegate adds to presentCount and
        // to none of the four.
        QCOMPARE(c.summaryPresent() + c.summaryLate() + c.summaryAbsent() + c.summaryOnLeave(),
            int(std::count(kinds.cbegin(), kinds.cend(), int(Kind::onTime)))
                + int(std::count(kinds.cbegin(), kinds.cend(), int(Kind::absent))));
        QVERIFY(c.completionRate() >= 0 && c.completionRate() <= 1);
    }

    void searchRule_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        // The query is trimmed and lowered to "sara", which is part of "sara ali".
        QTest::newRow("case and blanks ignored") << u"  SARA "_s << QStringList {u"sara ali"_s};
        QTest::newRow("job title when the name does not hold it") << u"account"_s << QStringList {u"omar"_s};
        QTest::newRow("blanks only keep all") << u"   "_s << QStringList {u"sara ali"_s, u"omar"_s, u"laila"_s};
        // The dash is compared like any other text. It is laila's job title in these rows, so the
        // search finds what the user sees in the list.
        QTest::newRow("a dash finds the blank job title shown as dash") << u"—"_s << QStringList {u"laila"_s};
    }
    void searchRule()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        const QList<AttendanceSummaryEmployee> rows {row(u"sara ali"_s, Kind::onTime, u"driver"_s),
            row(u"omar"_s, Kind::absent, u"Accountant"_s), row(u"laila"_s, Kind::late, u"—"_s)};
        QStringList kept;
        // Chip 0 keeps every presence kind, so only the query decides. The blank query shows it:
        // all three rows stay, though their kinds differ.
        for (const AttendanceSummaryEmployee &r : DailyAttendanceSummaryController::filterRows(rows, 0, query))
            kept.append(r.name);
        QCOMPARE(kept, names);
        // A row without a job title becomes an option with the dash, which is why the picker can
        // be searched for it as well.
        QCOMPARE(DailyTasksSummaryController::optionsFrom({EmployeeListRow {}}).first().jobTitle, u"—"_s);
        EmployeePickerOption option {u"1"_s, u"laila"_s, u"—"_s, std::nullopt};
        // Holds the picker to the same rule as the list: laila matches the dash and the blank
        // query, and neither of the two words.
        QCOMPARE(EmployeePickerSheet::matches(option, query), names.contains(u"laila"_s));
    }

    // The offered actions are joined with commas, so a context that allowed two at once would give
    // something like "addIn,cancelIn" and fail the row.
    void menuPerTab_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("delegate");
        QTest::addColumn<bool>("departure");
        QTest::addColumn<QString>("offered");
        QTest::newRow("arrival absent adds") << int(Kind::absent) << false << false << u"addIn"_s;
        QTest::newRow("arrival absent delegate adds") << int(Kind::absent) << true << false << u"addIn"_s;
        QTest::newRow("arrival late cancels") << int(Kind::late) << false << false << u"cancelIn"_s;
        QTest::newRow("departure absent adds") << int(Kind::absent) << false << true << u"addOut"_s;
        QTest::newRow("departure on time cancels") << int(Kind::onTime) << false << true << u"cancelOut"_s;
        QTest::newRow("departure delegate nothing") << int(Kind::absent) << true << true << u""_s;
    }
    void menuPerTab()
    {
        QFETCH(int, kind);
        QFETCH(bool, delegate);
        QFETCH(bool, departure);
        QFETCH(QString, offered);
        AttendanceSummaryEmployee r = row(u"x"_s, Kind(kind));
        // Both flags are set on the row although departure is also passed to the page's function,
        // because the row's own canAddRecord and canCancelRecord are asked below.
        r.isDelegate = delegate;
        r.isDeparture = departure;
        const ManagerDayAttendanceContext c
            = DailyAttendanceSummaryPage::dayContextForSummaryEmployee(r, departure, u"2025-03-10"_s);
        QStringList actions;
        if (c.canAddCheckIn())
            actions << u"addIn"_s;
        if (c.canCancelCheckIn())
            actions << u"cancelIn"_s;
        if (c.canAddCheckOut())
            actions << u"addOut"_s;
        if (c.canCancelCheckOut())
            actions << u"cancelOut"_s;
        // The row has the last word: if it allows neither adding nor canceling, nothing is offered
        // whatever the day's context says. This covers the delegate on the departure tab.
        if (!r.canAddRecord() && !r.canCancelRecord())
            actions.clear();
        QCOMPARE(actions.join(u','), offered);
    }

    void tasksDueTodayUnderMachineZones_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::newRow("UTC machine") << QByteArray("UTC");
        QTest::newRow("Los Angeles machine") << QByteArray("America/Los_Angeles");
        QTest::newRow("Tokyo machine") << QByteArray("Asia/Tokyo");
    }
    void tasksDueTodayUnderMachineZones()
    {
        QFETCH(QByteArray, tz);
        // TZ belongs to the whole process, so the value is kept to be put back for the tests that
        // follow.
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", tz);
        // Makes the C library read the changed variable again; without it the old zone could stay
        // in use.
        tzset();
        const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
        // The organization's day runs from 00:00 up to, but not including, the next 00:00. Both
        // ends are built as wall times of that zone and turned into UTC, so they do not depend on
        // the machine's zone.
        const QDateTime midnight = OrganizationTimezone::wallToUtc(today, QTime(0, 0));
        const QDateTime lastMinute = OrganizationTimezone::wallToUtc(today, QTime(23, 59));
        // Two tasks lie just outside the day: 6 hours before midnight, and 60 seconds after 23:59,
        // which is the next midnight. The one at midnight exactly is inside.
        const QList<TaskListRow> tasks {task(u"yesterday"_s, u"pending"_s, midnight.addSecs(-6 * 3600)),
            task(u"midnight"_s, u"completed"_s, midnight), task(u"last"_s, u"in_progress"_s, lastMinute, u"e1"_s),
            task(u"tomorrow"_s, u"pending"_s, lastMinute.addSecs(60)), task(u"odd"_s, u"waiting_review"_s, lastMinute)};
        EmployeeListRow employee;
        employee.id = u"e1"_s;
        employee.fullName = u"سارة"_s;
        const QList<DailyTaskItem> items = DailyTasksSummaryController::itemsDueOn(tasks, {employee}, today);
        // Put back before the first comparison, because a failed QCOMPARE returns at once and
        // would leave the later tests in the wrong zone.
        qputenv("TZ", saved);
        tzset();
        QStringList ids;
        for (const DailyTaskItem &item : items)
            ids.append(item.taskId);
        // The result keeps the order of the input, and the checks below rely on it when they use
        // fixed positions.
        QCOMPARE(ids, (QStringList {u"midnight"_s, u"last"_s, u"odd"_s}));
        QCOMPARE(items.at(1).assigneeName, u"سارة"_s);
        // This task has no employee id, so no name is found and the dash stands in its place.
        QCOMPARE(items.at(0).assigneeName, u"—"_s);
        // A status the summary does not know is counted as pending and takes that icon; the task
        // is not dropped.
        QCOMPARE(items.at(2).status, DailyTaskStatus::pending);
        QCOMPARE(items.at(2).icon, u"bell"_s);
    }

    void taskStatusMappingAndCounts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("mapped");
        QTest::addColumn<QString>("icon");
        QTest::newRow("completed") << u"completed"_s << int(DailyTaskStatus::completed) << u"check_circle"_s;
        QTest::newRow("in progress") << u"in_progress"_s << int(DailyTaskStatus::inProgress) << u"play_circle"_s;
        // The summary has no overdue status of its own at this level, so the code maps to paused.
        QTest::newRow("overdue is paused") << u"overdue"_s << int(DailyTaskStatus::paused) << u"pause_circle"_s;
        QTest::newRow("unknown is pending") << u"archived"_s << int(DailyTaskStatus::pending) << u"bell"_s;
    }
    void taskStatusMappingAndCounts()
    {
        QFETCH(QString, status);
        QFETCH(int, mapped);
        QFETCH(QString, icon);
        // The two steps are checked apart: the code gives a status, and the expected status, not
        // the one just computed, gives the icon.
        QCOMPARE(int(DailyTasksSummaryController::statusFor(status)), mapped);
        QCOMPARE(DailyTasksSummaryController::iconFor(DailyTaskStatus(mapped)), icon);
    }

    void dueTimePassingCountsOverdueOnly()
    {
        const QDateTime now = OrganizationTimezone::orgNowUtc();
        DailyTasksSummaryController c;
        DailyTaskItem soon;
        soon.apiStatus = u"pending"_s;
        // All three copies share a due time 60 seconds ahead, so that moving the clock is enough
        // to make them late.
        soon.dueDate = now.addSecs(60);
        DailyTaskItem done = soon;
        done.apiStatus = u"completed"_s;
        DailyTaskItem started = soon;
        started.apiStatus = u"in_progress"_s;
        c.items.set({soon, done, started});
        // Each task falls into exactly one of the four counts: one pending, one in progress, one
        // completed and none overdue make 3.
        QCOMPARE(c.pendingCount() + c.inProgressCount() + c.overdueCount() + c.completedCount(), 3);
        QCOMPARE(c.percentRounded(), 33);
        // At 120 seconds the due time is 60 seconds past. The items are not set again, so the
        // counts have to be worked out from the clock at each call.
        testsupport::TestClock::set(now.addSecs(120));
        // The pending and the started task both move to overdue; the completed one stays where it
        // was, however late it is.
        QCOMPARE(c.overdueCount(), 2);
        QCOMPARE(c.pendingCount() + c.inProgressCount(), 0);
        QCOMPARE(c.completedCount(), 1);
        c.setFilter(1);
        QVERIFY(c.filteredItems().isEmpty());
        // Filter 3 is not accepted, and the earlier choice of 1 stays; it is neither stored nor
        // reset to 0.
        c.setFilter(3);
        QCOMPARE(c.statusFilter.peek(), 1);
        // An id of blanks counts as no filter. Stored as it is, it would match no employee and
        // empty the list.
        c.setEmployeeFilter(u"   "_s);
        QCOMPARE(c.employeeFilterId.peek(), std::nullopt);
        // The clock is static and outlives this test, so it goes back to the starting moment.
        testsupport::TestClock::set(now);
    }

    void distributionSegmentsAndChartAxis_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("kept");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("interval");
        // With nothing to draw, the axis still ends at 1 and not at 0, which would leave the bars
        // no range.
        QTest::newRow("largest 0: grey bar, axis 1") << QList<int> {0, 0, 0, 0} << 0 << 1.0 << 1.0;
        // Zero counts get no segment, so {3, 0, 2, 0} keeps two. The axis leaves a fifth of room
        // above the largest bar: 3 * 1.2 is 3.6.
        QTest::newRow("largest 3: two segments, axis 3.6") << QList<int> {3, 0, 2, 0} << 2 << 3.6 << 1.0;
        // 10 * 1.2 gives 12. A line for each unit would crowd the chart, so the step grows to 4.
        QTest::newRow("largest 10: grid every 4") << QList<int> {10, 1, 0, 2} << 3 << 12.0 << 4.0;
    }
    void distributionSegmentsAndChartAxis()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, kept);
        QFETCH(double, top);
        QFETCH(double, interval);
        QList<DailySummaryCount> statuses;
        QList<double> values;
        for (const int count : counts) {
            statuses.append({count, Qt::red, u"s"_s});
            values.append(count);
        }
        QCOMPARE(dailysummary::keptSegments(statuses).size(), kept);
        const platform::BarChart::Scale scale = platform::BarChart::scaleFor(values);
        // QCOMPARE compares doubles with a tolerance, so 3.6 does not have to match to the last
        // bit.
        QCOMPARE(scale.top, top);
        QCOMPARE(scale.interval, interval);
        QVERIFY(!scale.labels.contains(0));
        // The host on the stack owns the box as its child and deletes it at the end of the test.
        QWidget host;
        QWidget *box = dailysummary::distribution(statuses, &host);
        QCOMPARE(box->findChildren<QLabel *>(u"summaryLegendEntry"_s).size(), kept);
        for (const QLabel *entry : box->findChildren<QLabel *>(u"summaryLegendEntry"_s))
            QVERIFY(entry->text().contains(QChar(0x200E)));
    }

    void attendancePageLoadsReloadsAndCorrects_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void attendancePageLoadsReloadsAndCorrects()
    {
        QFETCH(bool, kurdish);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        BranchHomeController *home = _openHome(app);
        QVERIFY(home);
        home->openDailyAttendanceSummary();
        // The page arrives in a later turn of the event loop, so both its presence and its type
        // are waited for.
        QTRY_VERIFY(app.page() && qobject_cast<DailyAttendanceSummaryPage *>(app.page()));
        auto *c = platform::ControllerRegistry::instance().find<DailyAttendanceSummaryController>();
        QVERIFY(c);
        // Caught before the first load ends, which makes the next screenshot show the loading
        // state.
        QTRY_VERIFY(c->isLoading.peek());
        testsupport::saveScreenshot(app.navigator->view(), u"daily-attendance-loading-%1.png"_s.arg(lang));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.peek() && !c->arrivalEmployees.peek().isEmpty(), 10'000);
        QVERIFY(!c->workDate.peek().isEmpty());
        // Waits out the bars' animation, with 100 ms to spare, so that the screenshot shows their
        // final height.
        QTest::qWait(platform::BarChart::kChangeMs + 100);
        testsupport::saveScreenshot(app.navigator->view(), u"daily-attendance-arrival-%1.png"_s.arg(lang));
        auto *page = qobject_cast<DailyAttendanceSummaryPage *>(app.page());
        // Chip 1 has its own word for each tab; it is compared again below after the switch to
        // departure. The text is the same in both language rows.
        QCOMPARE(page->chips().at(1)->label(), u"حاضر"_s);
        // The search is its own box: the page's background inside the card border.
        const QImage search = page->searchField()->grab().toImage();
        // The middle of the top edge is on the border; the second point, a little in from the left
        // at half height, is inside the box.
        QCOMPARE(search.pixelColor(search.width() / 2, 0), AppColors::cardBorder());
        QCOMPARE(search.pixelColor(platform::px(12), search.height() / 2), AppColors::pageBackground());

        // Tab switch resets the chip and keeps the search.
        c->setChip(2);
        page->searchField()->setText(u"x"_s);
        c->setArrivalTab(1);
        QCOMPARE(c->selectedChip.peek(), 0);
        QCOMPARE(c->searchQuery.peek(), u"x"_s);
        QCOMPARE(page->chips().at(1)->label(), u"منصرف"_s);
        // Cleared so that the departure screenshot shows the whole list and not the search for
        // "x".
        page->searchField()->clear();
        testsupport::saveScreenshot(app.navigator->view(), u"daily-attendance-departure-%1.png"_s.arg(lang));
        c->setArrivalTab(0);

        // A manual add with a load running: the follow-up load shows the new check-in.
        const auto absent = std::find_if(c->arrivalEmployees.peek().cbegin(), c->arrivalEmployees.peek().cend(),
            [](const AttendanceSummaryEmployee &r) { return r.kind == Kind::absent && !r.isDelegate; });
        QVERIFY(absent != c->arrivalEmployees.peek().cend());
        // Copied, because a reload replaces the list and would leave the iterator pointing into
        // the old one.
        const AttendanceSummaryEmployee target = *absent;
        // Started but not awaited, so that the add below meets a running load. Its answer may
        // predate the check-in, which is why another load has to follow.
        auto silent = c->loadFromApi();
        QVERIFY(c->isLoadInFlight());
        awaitTask(c->addManagerAttendance(target, u"08:30"_s));
        awaitTask(std::move(silent));
        // The flag clears only when the follow-up is done as well; looking at the rows earlier
        // could still find the person absent.
        QTRY_VERIFY(!c->isLoadInFlight());
        const auto after = std::find_if(c->arrivalEmployees.peek().cbegin(), c->arrivalEmployees.peek().cend(),
            [&target](const AttendanceSummaryEmployee &r) { return r.employeeId == target.employeeId; });
        QVERIFY(after != c->arrivalEmployees.peek().cend());
        // Whether 08:30 is on time or late depends on the employee's hours, so either is accepted.
        // What matters is that the row is no longer absent.
        QVERIFY(after->kind == Kind::onTime || after->kind == Kind::late);
        QCOMPARE(c->busyEmployeeId.peek(), QString());
        // Takes back the check-in, since later tests read the same day from the same server.
        awaitTask(c->cancelManagerAttendance(*after));
        QTRY_VERIFY(!c->isLoadInFlight());
        // The page goes on reloading by itself: the timer must still run after the corrections,
        // every 12 seconds.
        QVERIFY(c->reloadTimer()->isActive());
        QCOMPARE(c->reloadTimer()->interval(), std::chrono::milliseconds(12'000));
    }

    // A rebuild (a language switch, a new scale) keeps the typed search, the tab and the chip; a pull shows its
    // ring over the top of the list, and a rebuild meanwhile keeps it there until the day is in again.
    void attendancePageRebuildKeepsTheFilterAndThePull()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        BranchHomeController *home = _openHome(app);
        QVERIFY(home);
        home->openDailyAttendanceSummary();
        QTRY_VERIFY(app.page() && qobject_cast<DailyAttendanceSummaryPage *>(app.page()));
        auto *page = qobject_cast<DailyAttendanceSummaryPage *>(app.page());
        auto *c = platform::ControllerRegistry::instance().find<DailyAttendanceSummaryController>();
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.peek() && !c->arrivalEmployees.peek().isEmpty(), 10'000);
        c->setArrivalTab(1);
        c->setChip(2);
        page->searchField()->setText(u"x"_s);
        // Rebuilds the page by hand. The field, tabs and chips are asked for again afterwards and
        // not kept from before, as a rebuild may replace the widgets.
        page->rebuild();
        QCOMPARE(page->searchField()->text(), u"x"_s);
        // The field and the controller are checked apart, since a rebuilt field that starts empty
        // could also wipe the stored query.
        QCOMPARE(c->searchQuery.peek(), u"x"_s);
        QVERIFY(page->tabs().at(1)->isSelected());
        QVERIFY(page->chips().at(2)->isSelected());
        QCOMPARE(page->chips().at(1)->label(), u"منصرف"_s);
        page->searchField()->clear();

        auto *pull = qobject_cast<platform::PullToRefresh *>(page->list()->parentWidget());
        QVERIFY(pull);
        QTRY_VERIFY(pull->isVisible());
        QVERIFY(pull->refresh());
        page->rebuild();
        // Fetched again, because the rebuild may have put a new pull area around the list. The new
        // one must take over the running refresh.
        pull = qobject_cast<platform::PullToRefresh *>(page->list()->parentWidget());
        QVERIFY(pull && pull->isRefreshing());
        QTRY_VERIFY(pull->indicator()->isVisible());
        // The ring and the list may have different parents, so both rectangles are mapped to
        // screen coordinates. contains() asks for the whole ring to be inside, not just a part.
        const QRect list(page->list()->mapToGlobal(QPoint(0, 0)), page->list()->size());
        const QRect ring(pull->indicator()->mapToGlobal(QPoint(0, 0)), pull->indicator()->size());
        QVERIFY2(list.contains(ring), qPrintable(u"ring %1,%2 outside the list"_s.arg(ring.x()).arg(ring.y())));
        QTRY_VERIFY_WITH_TIMEOUT(!pull->isRefreshing(), 10'000);
    }

    // The dashboard's donut and the daily summary count the same day of the same branch the same way.
    void dashboardAndDailySummaryShareOneAttendanceFigure()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        BranchHomeController *home = _openHome(app);
        QVERIFY(home);
        // Waits for the dashboard's own load. A headcount of 0 on both sides would make the
        // comparison below agree without meaning.
        QTRY_VERIFY(home->dashboardActiveHeadcount.peek() > 0);
        home->openDailyAttendanceSummary();
        QTRY_VERIFY(app.page() && qobject_cast<DailyAttendanceSummaryPage *>(app.page()));
        auto *c = platform::ControllerRegistry::instance().find<DailyAttendanceSummaryController>();
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.peek() && !c->arrivalEmployees.peek().isEmpty(), 10'000);
        // The demo day has people on leave and people who came, so a rule that leaves either out shows.
        QVERIFY(c->summaryOnLeave() > 0);
        QVERIFY(c->summaryPresent() + c->summaryLate() > 0);
        // The two sides count on their own, so a change to the rule in one place alone, such as
        // who is in the headcount, shows up here.
        QCOMPARE(home->dashboardActiveHeadcount.peek(), c->totalHeadcount());
        QCOMPARE(home->dashboardAbsentCount.peek(), c->summaryAbsent());
        QCOMPARE(home->dashboardLateCount.peek(), c->summaryLate());
        QCOMPARE(home->dashboardAttendancePercent.peek(), c->percentRounded());
    }

    void tasksPageLoadsFiltersAndPicks_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void tasksPageLoadsFiltersAndPicks()
    {
        QFETCH(bool, kurdish);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        BranchHomeController *home = _openHome(app);
        QVERIFY(home);
        home->openDailyTasksSummary();
        QTRY_VERIFY(app.page() && qobject_cast<DailyTasksSummaryPage *>(app.page()));
        auto *c = platform::ControllerRegistry::instance().find<DailyTasksSummaryController>();
        QVERIFY(c);
        QTRY_VERIFY(c->isLoading.peek());
        testsupport::saveScreenshot(app.navigator->view(), u"daily-tasks-loading-%1.png"_s.arg(lang));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.peek(), 10'000);
        // The employees come with the page's load, which is why the picker below can open without
        // another request.
        QVERIFY(c->employeesLoaded.peek());
        QTest::qWait(platform::BarChart::kChangeMs + 100);
        testsupport::saveScreenshot(app.navigator->view(), u"daily-tasks-loaded-%1.png"_s.arg(lang));
        QVERIFY(c->totalTasks() >= c->completedCount() + c->inProgressCount() + c->pendingCount() + c->overdueCount());

        // The picker after a load fetches nothing; closing it clears the filter.
        auto *page = qobject_cast<DailyTasksSummaryPage *>(app.page());
        // An id that belongs to nobody, set so that the return to no filter can be seen.
        c->setEmployeeFilter(u"someone"_s);
        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        auto picking = page->pickEmployee();
        // The overlay may have opened inside pickEmployee, in which case no further signal comes
        // to wait for.
        QVERIFY(opened.count() == 1 || opened.wait(2000));
        auto *sheet = qobject_cast<EmployeePickerSheet *>(opened.last().first().value<QWidget *>());
        QVERIFY(sheet);
        QVERIFY(!c->employeesLoading.peek());
        QTRY_VERIFY(sheet->allRow() != nullptr);
        testsupport::saveScreenshot(app.navigator->view(), u"daily-tasks-picker-%1.png"_s.arg(lang));
        sheet->closeButton()->click();
        awaitTask(std::move(picking));
        QCOMPARE(c->employeeFilterId.peek(), std::nullopt);
    }

    // Equal results are required, speed is not: the times go to the log only, as they vary from
    // machine to machine.
    void benchmarkSelectionAndFigures()
    {
        const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
        const QDateTime start = OrganizationTimezone::wallToUtc(today, QTime(0, 0));
        QList<TaskListRow> tasks;
        QList<CivilDate> dates;
        for (int i = 0; i < 5000; ++i) {
            // The day offset runs from -25 to 24 and the hour from 0 to 23. For i = 0 the task is
            // due 25 days ago at midnight, for i = 25 today at 01:00. One in 50 has offset 0,
            // which is 100 of the 5000.
            const QDateTime due = start.addSecs(qint64(i % 50 - 25) * 86400 + (i % 24) * 3600);
            tasks.append(task(QString::number(i), u"pending"_s, due, u"e"_s + QString::number(i % 40)));
            // Worked out before the timer starts, so the plain loop is not charged for the time
            // zone conversion. The ratio therefore includes that cost on the controller's side.
            dates.append(OrganizationTimezone::dateOnlyOrg(due));
        }
        QList<EmployeeListRow> employees;
        for (int i = 0; i < 40; ++i) {
            EmployeeListRow e;
            e.id = u"e"_s + QString::number(i);
            e.fullName = e.id;
            employees.append(e);
        }
        QElapsedTimer timer;
        timer.start();
        const QList<DailyTaskItem> items = DailyTasksSummaryController::itemsDueOn(tasks, employees, today);
        const qint64 selection = timer.nsecsElapsed();
        timer.restart();
        // The loop does the work that a summary item needs, a name lookup, the effective status
        // and the due label, to keep the comparison fair.
        QHash<QString, QString> names;
        for (const EmployeeListRow &e : employees)
            names.insert(e.id, e.fullName);
        QList<DailyTaskItem> plain;
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            if (dates.at(i) != today)
                continue;
            DailyTaskItem item;
            item.taskId = tasks.at(i).id;
            item.assigneeName = names.value(tasks.at(i).employeeId, u"—"_s);
            item.apiStatus = taskEffectiveApiStatus(tasks.at(i).status, tasks.at(i).dueDate);
            item.dueLabel = AppTimeFormat::dayMonthAndTime12hOrg(tasks.at(i).dueDate);
            plain.append(item);
        }
        const qint64 baseline = timer.nsecsElapsed();
        QCOMPARE(items.size(), plain.size());
        // The divisor is at least 1, so a loop too fast for the timer cannot cause a division by
        // zero.
        qInfo("tasks selection %lld us, plain loop %lld us, ratio %.2f", selection / 1000, baseline / 1000,
            double(selection) / double(std::max<qint64>(baseline, 1)));

        DailyAttendanceSummaryController c;
        QList<AttendanceSummaryEmployee> rows;
        // The kinds go round in sixes. 2000 is 333 * 6 + 2, so the first two kinds have 334 rows
        // and the others 333.
        for (int i = 0; i < 2000; ++i)
            rows.append(row(u"name "_s + QString::number(i), Kind(i % 6), u"job"_s));
        c.arrivalEmployees.set(rows);
        // Matches "name 1", 10 to 19, 100 to 199 and 1000 to 1999: 1 + 10 + 100 + 1000 = 1111
        // rows.
        c.searchQuery.set(u"name 1"_s);
        timer.restart();
        // Each getter is called once and the results are added up, so that one comparison covers
        // them all and none of the calls can be dropped as unused.
        const int figures = c.totalHeadcount() + c.presentCount() + c.summaryPresent() + c.summaryLate()
            + c.summaryAbsent() + c.summaryOnLeave() + c.summarySuspended() + c.percentRounded()
            + int(c.filteredEmployees().size());
        const qint64 getters = timer.nsecsElapsed();
        timer.restart();
        // One slot for each kind, indexed by its value, which must stay within 0 to 5.
        int counts[6] = {};
        int listed = 0;
        for (const AttendanceSummaryEmployee &r : rows) {
            ++counts[int(r.kind)];
            listed += r.name.toLower().contains(u"name 1"_s) ? 1 : 0;
        }
        const int active = 2000 - counts[int(Kind::suspended)];
        // Present is everyone active who is not absent, so people on leave are included, as they
        // are in presentCount.
        const int present = active - counts[int(Kind::absent)];
        // Five of the six kinds are added, matching the five getters for single kinds; a present
        // delegate is in none of those and enters only through active and present.
        const int loop = active + present + counts[0] + counts[1] + counts[2] + counts[3] + counts[5]
            + int(std::lround(present * 100.0 / active)) + listed;
        const qint64 plainFigures = timer.nsecsElapsed();
        QCOMPARE(figures, loop);
        qInfo("attendance figures %lld us, plain loop %lld us, ratio %.2f", getters / 1000, plainFigures / 1000,
            double(getters) / double(std::max<qint64>(plainFigures, 1)));
    }

private:
    // Returns null if startup does not finish within 10 seconds, which callers check first. The
    // sign-in has to come before the branch list is fetched, and the first branch is the one
    // opened.
    BranchHomeController *_openHome(testsupport::WayInFixture &app)
    {
        app.api.signInAs(*_server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // Made after the route change, which is what creates the controller. A signal sent before
        // this point would be missed, so startup has to end in a later turn of the event loop.
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        if (!finished.wait(10'000))
            return nullptr;
        return controller;
    }
};

QTEST_MAIN(TestDailySummaries)
#include "tst_daily_summaries.moc"
