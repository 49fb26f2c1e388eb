#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_statistics_controller.h"
#include "controller/common_prompts.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/branch_statistics_tab.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "crypto.h"
#include "database.h"
#include "wire.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Counts the month dialogs asked for and answers none of them.
class MonthPickerCounter final : public CommonPrompts
{
public:
    // No choice comes back, so the month stays where it was and a test can tell an opened dialog
    // from a step of the month. A QCoro task starts running when it is called, so the count rises
    // at the request itself.
    QCoro::Task<std::optional<MonthChoice>> pickMonth(int, int, int) override
    {
        ++asked;
        co_return std::nullopt;
    }

    int asked = 0;
};

// A branch of its own in the demo organisation, with known people and punches around the pinned Wednesday
// 13 May 2026. The demo week, seeded on that Wednesday, has Fridays off: 1 to 13 May holds 11 work days, April 26.
class AveragedBranch final
{
public:
    explicit AveragedBranch(const std::string &dbPath)
        : _db(dbPath)
    {
        // The oldest organisation is taken. The branch has to belong to the one the signed-in
        // manager sees, or it would not be listed.
        const devserver::Json org = _db.queryOne("SELECT id, working_weekdays FROM organizations "
                                                 "ORDER BY created_at LIMIT 1")
                                        .value();
        _org = org["id"].get<std::string>();
        QList<int> days;
        // The column holds a JSON array as text. Sorting makes the comparison with a fixed list
        // independent of the stored order.
        for (const devserver::Json &day : devserver::Json::parse(org["working_weekdays"].get<std::string>()))
            days.append(day.get<int>());
        std::sort(days.begin(), days.end());
        weekdays = days;
        _db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                    "VALUES (?, ?, 'فرع المتوسط', 33.3, 44.4, 150, '2026-05-01T00:00:00.000Z')",
            {id, _org});
        // In May: five of 11 days in time, one late, one on leave; in April 12 of 26 days.
        const std::string steady = _employee("أ منتظم", "2026-01-01T00:00:00.000Z");
        // Five days in time, the late 4 May and the leave on 11 May make 7 present days of 11.
        // None of the dates is a Friday, which would not count as a work day.
        for (const char *day : {"2026-05-03", "2026-05-05", "2026-05-06", "2026-05-07", "2026-05-10"})
            _punchDay(steady, day, "08:55");
        _punchDay(steady, "2026-05-04", "09:40");
        _db.execute(
            "INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
            "created_at) VALUES (?, ?, ?, 'daily_paid', '2026-05-11', '2026-05-11', '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, steady});
        // Twelve dates, again without Fridays. April 2026 has 30 days and four Fridays, the 3rd,
        // 10th, 17th and 24th, which leaves the 26 work days of the expected rate.
        for (const char *day : {"2026-04-01", "2026-04-02", "2026-04-05", "2026-04-06", "2026-04-07", "2026-04-08",
                 "2026-04-09", "2026-04-12", "2026-04-13", "2026-04-14", "2026-04-15", "2026-04-16"})
            _punchDay(steady, day, "08:55");
        // Created on Tuesday 12 May: one of two days.
        _punchDay(_employee("ب جديد", "2026-05-12T06:00:00.000Z"), "2026-05-12", "08:50");
        (void)_employee("ج بلا سجل", "2026-01-01T00:00:00.000Z");
        // Inserted like the others and then switched off, as _employee() sets no such column.
        // Counted by mistake, this person would add a fourth rate of 0 and turn 37.9 into 28.4, so
        // the chip would read 28% instead of 38%.
        const std::string suspended = _employee("د موقوف", "2026-01-01T00:00:00.000Z");
        _db.execute("UPDATE employees SET is_active = 0 WHERE id = ?", {suspended});
    }

    // The shared stand-in is left as it was found.
    ~AveragedBranch()
    {
        // Leave rows are found through the employees of the branch, so they have to go before the
        // employees do; afterwards the subquery would match nobody and the leave would stay
        // behind. The branch itself goes last.
        const char *staff = "(SELECT id FROM employees WHERE branch_id = ?)";
        _db.execute(std::string("DELETE FROM employee_leaves WHERE employee_id IN ") + staff, {id});
        _db.execute("DELETE FROM attendance WHERE branch_id = ?", {id});
        _db.execute("DELETE FROM employees WHERE branch_id = ?", {id});
        _db.execute("DELETE FROM branches WHERE id = ?", {id});
    }
    // A copy would carry the same id, and its destructor would delete the rows while the first
    // object still relies on them.
    AveragedBranch(const AveragedBranch &) = delete;
    AveragedBranch &operator=(const AveragedBranch &) = delete;

    // Made once per object and used as the key for every insert and for the clean-up, so two runs
    // on the same database do not meet.
    const std::string id = devserver::crypto::newId();
    QList<int> weekdays; // ascending

private:
    // The creation time matters to the average: an employee is counted from that day on, not from
    // the start of the month. The number is cut from the new id so that employees do not share
    // one.
    std::string _employee(const std::string &name, const std::string &createdAt)
    {
        const std::string employee = devserver::crypto::newId();
        _db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, employee_number, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
            {employee, _org, id, name, "AV-" + employee.substr(0, 8), createdAt});
        return employee;
    }

    // The check-out is fixed at 17:05, so a day differs from another by its check-in alone: 08:55
    // is in time, 09:40 is late.
    void _punchDay(const std::string &employee, const std::string &date, const std::string &checkIn)
    {
        _punch(employee, "check_in", date, checkIn);
        _punch(employee, "check_out", date, "17:05");
    }

    // The time is given as wall-clock time of the organisation and converted for the timestamp,
    // while work_date keeps the plain date. A punch therefore stays on its day even if the
    // converted timestamp were to fall on another.
    void _punch(const std::string &employee, const char *type, const std::string &date, const std::string &time)
    {
        _db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                    "work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, id, employee, type, devserver::wire::isoFromOrgWall(date, time), date});
    }

    // Kept open for the object's lifetime, because the destructor needs it for the clean-up.
    devserver::Database _db;
    std::string _org;
};

} // namespace

// The shared server comes from the base class as _server. What belongs to a single row, the app
// and the home controller, is made anew each time.
class TestBranchStatisticsTab final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aReportIsRenewedEachTimeTheTabIsShownAgain();
    void theEmployeeChipCountsTheRostersActiveEmployees();
    void theAverageChipShowsTheBranchsMeanRate_data();
    void theAverageChipShowsTheBranchsMeanRate();
    void theAverageShowsItsRingUntilCounted();
    void monthArrows_data();
    void monthArrows();
    void screens_data();
    void screens();

private:
    // The first branch the manager lists, or the one with branchId.
    BranchStatisticsTab *_openStatistics(
        testsupport::WayInFixture &app, bool dashboardShot = false, const QString &branchId = {});
    // Counts since the log was last cleared, over all apps that have used the shared server.
    [[nodiscard]] int _monthlySummaryRequests() const;
    [[nodiscard]] QString _shotName(const QString &screen) const;

    // Set by _openStatistics() and found through the registry, not owned here; null again after
    // each row.
    BranchHomeController *_home = nullptr;
    // Language and window size of the current row. screens() fills it before the first picture is
    // taken.
    QString _shotSuffix;
};

void TestBranchStatisticsTab::initTestCase()
{
    // Recording is an option given at start, so it is on for all tests although the report test is
    // the one that counts requests.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestBranchStatisticsTab::cleanup()
{
    // Dropped before the controllers are cleared, so no pointer to a destroyed controller is left
    // for the next row.
    _home = nullptr;
    clearControllers();
}

// Returns null when the branch is not listed, start-up or the preview takes longer than 10
// seconds, or the page or tab is of another type; callers check for it before going on. With
// dashboardShot the dashboard is photographed on the way, before the tab is changed.
BranchStatisticsTab *TestBranchStatisticsTab::_openStatistics(
    testsupport::WayInFixture &app, bool dashboardShot, const QString &branchId)
{
    app.api.signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    // An empty branchId matches the first item, so the default is the first branch of the list.
    const auto branch = std::find_if(all.items.cbegin(), all.items.cend(),
        [&](const BranchItem &item) { return branchId.isEmpty() || item.id == branchId; });
    if (branch == all.items.cend())
        return nullptr;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(*branch));
    _home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // The spy sees just the signals sent after it is made. Nothing that runs the event loop may
    // come between opening the page and this line, or start-up could finish unseen.
    QSignalSpy finished(_home, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    if (!page)
        return nullptr;
    if (dashboardShot) {
        QTest::qWait(800);
        testsupport::saveScreenshot(app.navigator->view(), _shotName(u"dashboard"_s));
    }
    // Index 3 is the statistics tab both in the navigation and in the page's stack of tabs, so the
    // two numbers change together.
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    auto *statistics = qobject_cast<BranchStatisticsTab *>(page->tabs()->widget(3));
    // A failed cast skips the wait and is returned as null. Otherwise the preview has ended by the
    // time the caller gets the tab, though the attendance part may still be loading.
    if (statistics
        && !QTest::qWaitFor([statistics] { return !statistics->controller().previewLoading.peek(); }, 10'000))
        return nullptr;
    return statistics;
}

int TestBranchStatisticsTab::_monthlySummaryRequests() const
{
    int count = 0;
    for (const devserver::RecordedRequest &request : _server->recordedRequests())
        count += request.path == "/finance/reports/monthly-summary" ? 1 : 0;
    return count;
}

// Coming back to the tab while a report is shown builds that report afresh, and it asks the server again.
void TestBranchStatisticsTab::aReportIsRenewedEachTimeTheTabIsShownAgain()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchStatisticsTab *statistics = _openStatistics(app);
    QVERIFY(statistics);
    // Opening the tab may have asked for things already; clearing here makes the first count
    // belong to the report alone.
    _server->clearRecordedRequests();
    statistics->controller().openFinancial();
    platform::View::flushPendingRebuilds();
    QTRY_COMPARE(_monthlySummaryRequests(), 1);
    // The report's object name carries the reload tick, so a report built afresh can be found
    // under a new name.
    QWidget *first = statistics->findChild<QWidget *>(u"stats-fin-%1"_s.arg(_home->statisticsReloadTick.peek()));
    QVERIFY(first);

    // Leaving for the first tab and returning moves the tick. The new name is therefore read after
    // the return, not before.
    _home->setNavIndex(0);
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    const QString renewed = u"stats-fin-%1"_s.arg(_home->statisticsReloadTick.peek());
    QTRY_VERIFY(statistics->findChild<QWidget *>(renewed));
    // Compares addresses without touching the first report, which may be gone by now.
    QVERIFY(statistics->findChild<QWidget *>(renewed) != first);
    QTRY_COMPARE(_monthlySummaryRequests(), 2);
    QCOMPARE(statistics->controller().subview.peek(), BranchStatisticsController::Subview::financial);
}

// The chip and the roster count the same people: the branch's active employees over every roster page, without
// the records that carry the branch administrators' pay.
void TestBranchStatisticsTab::theEmployeeChipCountsTheRostersActiveEmployees()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchStatisticsTab *statistics = _openStatistics(app);
    QVERIFY(statistics);
    const QString branchId = _home->currentBranch.peek().id;
    int active = 0;
    int listed = 0;
    // Pages count from 1. With two pages the loop reads 1 and 2 and ends as 2 >= 2; an empty page
    // ends it as well, whatever total the server reports.
    for (qint64 page = 1;; ++page) {
        const BranchEmployeesRosterResult roster
            = awaitTask(BranchesApiService().fetchBranchEmployeesRoster(branchId, page, std::nullopt, QString()));
        listed += int(roster.items.size());
        active += int(std::count_if(roster.items.cbegin(), roster.items.cend(),
            [](const BranchEmployeeRosterItem &item) { return item.isActive; }));
        if (roster.items.isEmpty() || page >= roster.pages)
            break;
    }
    // More than one roster page, so a count of the first page alone would show.
    QVERIFY(listed > 25);
    // The controller's number is checked before the chip's, so a failure tells a wrong count from
    // a chip that was not rebuilt.
    QCOMPARE(statistics->controller().previewEmployeeCount.peek(), std::optional<int>(active));
    platform::View::flushPendingRebuilds();
    auto *chip = statistics->findChild<QWidget *>(u"employeesChip"_s);
    QVERIFY(chip);
    QCOMPARE(chip->property("value").toString(), QString::number(active));
}

void TestBranchStatisticsTab::theAverageChipShowsTheBranchsMeanRate_data()
{
    QTest::addColumn<int>("monthStep");
    QTest::addColumn<QString>("shown");
    // (7 of 11 + 1 of 2 + 0 of 11) / 3 = 37.9: the late day and the leave day count as present, the newcomer from
    // his first day, the one without records with 0, the suspended one not at all.
    QTest::newRow("this month up to today") << 0 << u"38%"_s;
    // (12 of 26 + 0 + 0) / 3 = 15.4: the newcomer, created after April, counts with 0.
    QTest::newRow("last month counted whole") << -1 << u"15%"_s;
}

void TestBranchStatisticsTab::theAverageChipShowsTheBranchsMeanRate()
{
    QFETCH(int, monthStep);
    QFETCH(QString, shown);
    // Declared before the app, so it is destroyed after it: the rows are still there for as long
    // as the tab can ask for them.
    const AveragedBranch branch(_server->dbPath().toStdString());
    // Guards the arithmetic of the rows. The list lacks 5, Friday, which gives 11 work days from 1
    // to 13 May and 26 in April; with another week the expected percentages would not hold.
    QCOMPARE(branch.weekdays, QList<int>({1, 2, 3, 4, 6, 7}));
    testsupport::WayInFixture app(_server->baseUrl());
    BranchStatisticsTab *statistics = _openStatistics(app, false, QString::fromStdString(branch.id));
    QVERIFY(statistics);
    const BranchStatisticsController &c = statistics->controller();
    // Looks the chip up anew on each poll, since a rebuild may replace it. Without a chip the text
    // is empty, which matches no expected value, so the polling goes on.
    const auto chipValue = [statistics] {
        platform::View::flushPendingRebuilds();
        auto *chip = statistics->findChild<QWidget *>(u"averageChip"_s);
        return chip ? chip->property("value").toString() : QString();
    };
    // Any step but 0 means one click back, so -1 is the one other value a row can use.
    if (monthStep != 0)
        QTest::mouseClick(statistics->findChild<QWidget *>(u"previousMonthButton"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(chipValue(), shown, 10'000);
    QCOMPARE(c.month.peek(), monthStep == 0 ? 5 : 4);
}

// While the month's records are read the average chip turns its ring: no "—" that reads as no attendance.
void TestBranchStatisticsTab::theAverageShowsItsRingUntilCounted()
{
    // A server of its own, because the 700 ms delay on attendance requests would slow every other
    // test on the shared one.
    testsupport::DevServerFixture slow(true, [](devserver::ServerOptions &options) {
        options.delayedPath = "/attendance";
        options.delayedPathMs = 700;
    });
    testsupport::WayInFixture app(slow.baseUrl());
    // The way in is repeated here because _openStatistics() signs in on the shared server.
    app.api.signInAs(slow, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(home);
    home->setNavIndex(3);
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    QVERIFY(page);
    auto *statistics = qobject_cast<BranchStatisticsTab *>(page->tabs()->widget(3));
    QVERIFY(statistics);
    const BranchStatisticsController &c = statistics->controller();
    // The preview ends first while the attendance answer is still held back. The checks up to the
    // next wait have to fit into that gap, so nothing between them may pause.
    QTRY_VERIFY_WITH_TIMEOUT(!c.previewLoading.peek(), 10'000);
    QVERIFY(c.previewAttendanceLoading.peek());
    platform::View::flushPendingRebuilds();
    auto *chip = statistics->findChild<QWidget *>(u"averageChip"_s);
    QVERIFY(chip);
    QVERIFY(chip->findChild<QWidget *>(u"chipBusy"_s));
    QCOMPARE(chip->property("value").toString(), QString());

    QTRY_VERIFY_WITH_TIMEOUT(!c.previewAttendanceLoading.peek(), 10'000);
    platform::View::flushPendingRebuilds();
    // Looked up again, as the flush may have put a new chip in place of the old one.
    chip = statistics->findChild<QWidget *>(u"averageChip"_s);
    QVERIFY(!chip->findChild<QWidget *>(u"chipBusy"_s));
    QVERIFY(chip->property("value").toString().endsWith(u'%'));
}

// The expected step and the number of dialogs are per click; the test clicks twice and multiplies
// them.
void TestBranchStatisticsTab::monthArrows_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("monthStep");
    QTest::addColumn<int>("pickersAsked");
    QTest::newRow("previous arrow: one month back, no dialog") << u"previousMonthButton"_s << -1 << 0;
    QTest::newRow("next arrow: one month on, no dialog") << u"nextMonthButton"_s << 1 << 0;
    QTest::newRow("the rest of the bar: the dialog, no step") << u"statisticsMonthBar"_s << 0 << 1;
}

void TestBranchStatisticsTab::monthArrows()
{
    QFETCH(QString, target);
    QFETCH(int, monthStep);
    QFETCH(int, pickersAsked);
    testsupport::WayInFixture app(_server->baseUrl());
    BranchStatisticsTab *statistics = _openStatistics(app);
    QVERIFY(statistics);
    MonthPickerCounter picker;
    const testsupport::PromptSet before = testsupport::installPrompts(&picker);
    const BranchStatisticsController &c = statistics->controller();
    // Year and month become one running number, so a step across the new year is still 1: December
    // 2026 is 24323 and January 2027 is 24324.
    const int monthsBefore = c.year.peek() * 12 + c.month.peek() - 1;
    auto *widget = statistics->findChild<QWidget *>(target);
    QVERIFY(widget);
    // Two clicks show that the control still works after the first one has rebuilt the bar. For
    // the previous arrow from May 2026, 24316, the expected numbers are 24315 and then 24314.
    for (int click = 1; click <= 2; ++click) {
        // Each tap is made on a freshly built bar.
        widget = statistics->findChild<QWidget *>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {},
            target == u"statisticsMonthBar"_s ? QPoint(widget->width() / 2, 4) : widget->rect().center());
        // On the bar's row the month is right from the start, so the comparison below does not
        // wait. This pause is the time in which an unwanted step or a late dialog would come up.
        QTest::qWait(50);
        platform::View::flushPendingRebuilds();
        QTRY_COMPARE(c.year.peek() * 12 + c.month.peek() - 1, monthsBefore + click * monthStep);
        QCOMPARE(picker.asked, click * pickersAsked);
    }
    testsupport::installPrompts(before);
}

// For the screen "hub" and the suffix "ar_1280x720" this gives "stats_tab_hub_ar_1280x720.png", so
// no row overwrites the pictures of another.
QString TestBranchStatisticsTab::_shotName(const QString &screen) const
{
    return u"stats_tab_%1_%2.png"_s.arg(screen, _shotSuffix);
}

void TestBranchStatisticsTab::screens_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QSize>("window");
    QTest::newRow("arabic, 1280x720") << false << QSize(1280, 720);
    QTest::newRow("kurdish, 1280x720") << true << QSize(1280, 720);
    QTest::newRow("arabic, 900x700") << false << QSize(900, 700);
    QTest::newRow("kurdish, 900x700") << true << QSize(900, 700);
}

// The dashboard, the hub after a step back and the report renewed on a return, for a person to look at.
void TestBranchStatisticsTab::screens()
{
    QFETCH(bool, kurdish);
    QFETCH(QSize, window);
    _shotSuffix = u"%1_%2x%3"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()).arg(window.height());
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    // Resized before the page is opened, so the dashboard picture already has the row's size.
    app.navigator->view()->resize(window);
    BranchStatisticsTab *statistics = _openStatistics(app, true);
    QVERIFY(statistics);
    MonthPickerCounter picker;
    const testsupport::PromptSet before = testsupport::installPrompts(&picker);
    // Set up before the click, so the signal cannot be missed. It stands for the end of the
    // attendance count, after which the hub is ready for its picture.
    QSignalSpy averaged(&statistics->controller(), &BranchStatisticsController::attendancePreviewFinished);
    QTest::mouseClick(statistics->findChild<QWidget *>(u"previousMonthButton"_s), Qt::LeftButton);
    QVERIFY(averaged.wait(10'000));
    QCOMPARE(picker.asked, 0);
    testsupport::saveScreenshot(app.navigator->view(), _shotName(u"hub"_s));
    // Leaving the tab and coming back with the report open makes the picture show the renewed
    // report, not the first one.
    statistics->controller().openAttendance();
    _home->setNavIndex(0);
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    // A fixed time for the report to load and settle; nothing is checked here, so a slower load
    // would show in the picture and not as a failure.
    QTest::qWait(1500);
    testsupport::saveScreenshot(app.navigator->view(), _shotName(u"attendance_report"_s));
    testsupport::installPrompts(before);
}

// As the class uses Q_OBJECT in a .cpp file, its generated code is included after it.
QTEST_MAIN(TestBranchStatisticsTab)
#include "tst_branch_statistics_tab.moc"
