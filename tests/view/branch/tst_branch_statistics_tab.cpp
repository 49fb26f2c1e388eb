#include "controller/account/me_profile_controller.h"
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

private:
    BranchStatisticsTab *_openStatistics(testsupport::WayInFixture &app);
    [[nodiscard]] int _monthlySummaryRequests() const;

    std::unique_ptr<testsupport::DevServerFixture> _server;
    BranchHomeController *_home = nullptr;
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

BranchStatisticsTab *TestBranchStatisticsTab::_openStatistics(testsupport::WayInFixture &app)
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

QTEST_MAIN(TestBranchStatisticsTab)
#include "tst_branch_statistics_tab.moc"
