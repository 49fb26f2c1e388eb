#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_statistics_controller.h"
#include "controller/prompts.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/branch_statistics_tab.h"

#include "../way_in_fixture.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Counts the month dialogs asked for and answers none of them.
class MonthPickerCounter final : public Prompts
{
public:
    QCoro::Task<> showFeedback(Feedback, QString, QString) override { co_return; }
    QCoro::Task<bool> confirmSignOut(QString, QString, QString) override { co_return false; }
    void pickBranch(QList<BranchItem>, QString, std::function<void(const BranchItem &)>) override { }
    QCoro::Task<std::optional<MonthChoice>> pickMonth(int, int, int) override
    {
        ++asked;
        co_return std::nullopt;
    }

    int asked = 0;
};

} // namespace

class TestBranchStatisticsTab final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aReportIsRenewedEachTimeTheTabIsShownAgain();
    void theEmployeeChipCountsTheRostersActiveEmployees();
    void monthArrows_data();
    void monthArrows();
    void screens_data();
    void screens();

private:
    BranchStatisticsTab *_openStatistics(testsupport::WayInFixture &app, bool dashboardShot = false);
    [[nodiscard]] int _monthlySummaryRequests() const;
    [[nodiscard]] QString _shotName(const QString &screen) const;

    std::unique_ptr<testsupport::DevServerFixture> _server;
    BranchHomeController *_home = nullptr;
    QString _shotSuffix;
};

void TestBranchStatisticsTab::initTestCase()
{
    _server = std::make_unique<testsupport::DevServerFixture>(
        true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestBranchStatisticsTab::cleanup()
{
    _home = nullptr;
    platform::ControllerRegistry::instance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BranchStatisticsTab *TestBranchStatisticsTab::_openStatistics(testsupport::WayInFixture &app, bool dashboardShot)
{
    app.api.signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    _home = platform::ControllerRegistry::instance().find<BranchHomeController>();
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
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    auto *statistics = qobject_cast<BranchStatisticsTab *>(page->tabs()->widget(3));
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
    _server->clearRecordedRequests();
    statistics->controller().openFinancial();
    platform::View::flushPendingRebuilds();
    QTRY_COMPARE(_monthlySummaryRequests(), 1);
    QWidget *first = statistics->findChild<QWidget *>(u"stats-fin-%1"_s.arg(_home->statisticsReloadTick.peek()));
    QVERIFY(first);

    _home->setNavIndex(0);
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    const QString renewed = u"stats-fin-%1"_s.arg(_home->statisticsReloadTick.peek());
    QTRY_VERIFY(statistics->findChild<QWidget *>(renewed));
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
    QCOMPARE(statistics->controller().previewEmployeeCount.peek(), std::optional<int>(active));
    platform::View::flushPendingRebuilds();
    auto *chip = statistics->findChild<QWidget *>(u"employeesChip"_s);
    QVERIFY(chip);
    QCOMPARE(chip->property("value").toString(), QString::number(active));
}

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
    Prompts *before = Prompts::install(&picker);
    const BranchStatisticsController &c = statistics->controller();
    const int monthsBefore = c.year.peek() * 12 + c.month.peek() - 1;
    auto *widget = statistics->findChild<QWidget *>(target);
    QVERIFY(widget);
    for (int click = 1; click <= 2; ++click) {
        // Each tap is made on a freshly built bar.
        widget = statistics->findChild<QWidget *>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {},
            target == u"statisticsMonthBar"_s ? QPoint(widget->width() / 2, 4) : widget->rect().center());
        QTest::qWait(50);
        platform::View::flushPendingRebuilds();
        QTRY_COMPARE(c.year.peek() * 12 + c.month.peek() - 1, monthsBefore + click * monthStep);
        QCOMPARE(picker.asked, click * pickersAsked);
    }
    Prompts::install(before);
}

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
    app.navigator->view()->resize(window);
    BranchStatisticsTab *statistics = _openStatistics(app, true);
    QVERIFY(statistics);
    MonthPickerCounter picker;
    Prompts *before = Prompts::install(&picker);
    QSignalSpy averaged(&statistics->controller(), &BranchStatisticsController::attendancePreviewFinished);
    QTest::mouseClick(statistics->findChild<QWidget *>(u"previousMonthButton"_s), Qt::LeftButton);
    QVERIFY(averaged.wait(10'000));
    QCOMPARE(picker.asked, 0);
    testsupport::saveScreenshot(app.navigator->view(), _shotName(u"hub"_s));
    statistics->controller().openAttendance();
    _home->setNavIndex(0);
    _home->setNavIndex(3);
    platform::View::flushPendingRebuilds();
    QTest::qWait(1500);
    testsupport::saveScreenshot(app.navigator->view(), _shotName(u"attendance_report"_s));
    Prompts::install(before);
}

QTEST_MAIN(TestBranchStatisticsTab)
#include "tst_branch_statistics_tab.moc"
