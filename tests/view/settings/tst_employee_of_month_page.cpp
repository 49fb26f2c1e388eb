#include "controller/settings/employee_of_month_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/view_environment.h"
#include "route_table.h"
#include "routes.h"
#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/machine_zones.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/test_env.h"
#include "view/settings/employee_of_month_month_picker.h"
#include "view/settings/employee_of_month_page.h"
#include "view/settings/eom_ranking_list_model.h"
#include "view/settings/eom_ranking_list_view.h"
#include "view/settings/eom_ring_avatar.h"
#include "widget/fade_scale_effect.h"
#include "widget/my_text.h"
#include "widget/window_fixture.h"

#include <nlohmann/json.hpp>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;

// QTest::addColumn accepts only types known to Qt's meta-type system, and the branchId column
// holds this one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// count ranked rows as the server sends them; ranks as given, else 1..count.
QByteArray rankingBody(int count, QList<int> ranks = {})
{
    // Starting from an explicit array keeps a count of 0 as [] in the body; a default json value
    // would be written as null.
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // A non-empty ranks list needs at least count entries, since at(i) asserts past the end.
        // The other fields vary with the index: scores run 90, 89.5, 89, and the job title is
        // empty for the first, third and fifth rows, so rows with and without a title both occur.
        items.push_back({{"rank", ranks.isEmpty() ? i + 1 : ranks.at(i)},
            {"full_name", "موظف " + std::to_string(i + 1)}, {"job_title", i % 2 ? "محاسب" : ""},
            {"score", 90.0 - i * 0.5}, {"points_total", 12 - i}, {"attendance_rate_percent", 95},
            {"on_time_rate_percent", 90}, {"late_days", i % 3}, {"absent_days", 0}, {"work_hours", 160},
            {"tasks_completed", 3}, {"tasks_total", 4}, {"tasks_overdue", 0}, {"task_completion_percent", 75},
            {"ifp_total", 2}, {"ifp_completed", 1}, {"ifp_missed", 1}, {"ifp_compliance_percent", 50}});
    }
    // The body names May 2026 whatever month was asked for, so tests using it check rows and not
    // the month.
    return QByteArray::fromStdString(nlohmann::json({{"year", 2026}, {"month", 5}, {"items", items}}).dump());
}

} // namespace

class TestEmployeeOfMonthPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // _lastQuery and the request counts read the server's log, so recording must be on.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
        // Created once and kept as long as the server; _open passes this id to the page, and
        // _lastQuery builds its path from it.
        _branch = QString::fromStdString(testsupport::addBranchWithStaff(*_server, 3, "E"));
    }
    void cleanupTestCase()
    {
        // Connections settle while the server still exists, and the base URL is dropped before the
        // server goes.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    void init()
    {
        testsupport::TestClock::reset();
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _session->signInAs("org_admin");
        _window = std::make_unique<testsupport::WindowFixture>(QSize(1280, 900));
        // Must come before any push, because the tests open the page by its route.
        _window->navigator->setRoutes(RouteTable::routes());
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // Expected texts are Arabic unless a test switches language itself. Some tests end in
        // Kurdish, so the language is set again here.
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::arabic()));
        // Comes last so that traffic from signing in and setting up is not counted; one test
        // requires the log to be empty.
        _server->clearRecordedRequests();
    }
    void cleanup()
    {
        // Tests with a scripted peer leave the base URL on an object that dies with the test
        // function. Restoring it here also covers a test that failed halfway.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        // The window goes before the session, so its pages are destroyed while the session they
        // ran in still exists.
        _window.reset();
        _session.reset();
        testsupport::TestClock::reset();
    }

    void branchIdComesOnlyFromTheArguments_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<std::optional<QString>>("branchId");
        QTest::newRow("not a map") << QVariant(u"b1"_s) << std::optional<QString>();
        QTest::newRow("missing") << QVariant(QVariantMap {}) << std::optional<QString>();
        // A blank branch_id counts as given: the two spaces trim to nothing and the lookup stops
        // there, so b2 is not used.
        QTest::newRow("blank branch_id wins over branchId")
            << QVariant(QVariantMap {{u"branch_id"_s, u"  "_s}, {u"branchId"_s, u"b2"_s}}) << std::optional<QString>();
        QTest::newRow("branchId alone") << QVariant(QVariantMap {{u"branchId"_s, u" b2 "_s}})
                                        << std::optional<QString>(u"b2"_s);
        // A null branch_id counts as absent, unlike a blank one, so the lookup goes on to branchId
        // and yields b3.
        QTest::newRow("null branch_id falls back")
            << QVariant(QVariantMap {{u"branch_id"_s, QVariant()}, {u"branchId"_s, u"b3"_s}})
            << std::optional<QString>(u"b3"_s);
    }

    void branchIdComesOnlyFromTheArguments()
    {
        QFETCH(QVariant, argument);
        QFETCH(std::optional<QString>, branchId);
        QCOMPARE(EmployeeOfMonthController::branchIdFrom(argument), branchId);
        // Rows that yield an id end here; what follows is the error page shown when there is none.
        if (branchId)
            return;
        // Pushed directly because _open always supplies a valid branch id and waits for loading to
        // end.
        platform::detach(nullptr, _window->navigator->push(routes::branchEmployeeOfMonth, argument));
        QWidget *page = _window->navigator->currentPage();
        QTRY_VERIFY(page->findChild<QLabel *>(u"errorText"_s));
        QCOMPARE(page->findChild<QLabel *>(u"errorText"_s)->text(), u"branch_id missing"_s);
        // Retrying cannot supply an id, so the same message must remain and still no request may
        // go out.
        _click(page, u"retryButton"_s);
        QCOMPARE(page->findChild<QLabel *>(u"errorText"_s)->text(), u"branch_id missing"_s);
        // Waits out pending traffic first, so that a late request could not slip past the checks
        // of the log.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QVERIFY(!_server->lastRequest("GET", "/branches/b2/employee-month-rankings"));
        QVERIFY(_server->recordedRequests().empty());
    }

    void opensOnTheOrganisationsMonth_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("machine in UTC") << QByteArray("UTC");
        QTest::newRow("machine in Sao Paulo") << QByteArray("America/Sao_Paulo");
    }

    void opensOnTheOrganisationsMonth()
    {
        QFETCH(QByteArray, zone);
        testsupport::useMachineZone(zone);
        // 00:30 on 1 June in Baghdad is still 31 May in UTC.
        testsupport::TestClock::set(QDateTime(QDate(2026, 5, 31), QTime(21, 30), QTimeZone::utc()));
        // At this instant it is 18:30 on 31 May in Sao Paulo, so both machine zones say May. A
        // page showing June can only have used the organisation's zone.
        EmployeeOfMonthPage *page = _open();
        QCOMPARE(page->controller().year.peek(), 2026);
        QCOMPARE(page->controller().month.peek(), 6);
        QCOMPARE(_lastQuery(), std::string("year=2026&month=6"));
        QCOMPARE(page->findChild<MyText *>(u"monthLabel"_s)->text(), u"شهر يونيو 2026"_s);
        auto *next = page->findChild<QToolButton *>(u"nextMonthButton"_s);
        QVERIFY(!next->isEnabled());
        // Dimmed: the arrow is drawn faint white.
        const QImage arrow = next->icon().pixmap(next->iconSize()).toImage();
        // Takes the highest alpha in the icon, because transparent background and soft edges would
        // drag an average down. Above 0 proves that something is drawn; 72 of 255 is about 28
        // percent opacity.
        int strongest = 0;
        for (int y = 0; y < arrow.height(); ++y) {
            for (int x = 0; x < arrow.width(); ++x)
                strongest = std::max(strongest, arrow.pixelColor(x, y).alpha());
        }
        QVERIFY2(strongest > 0 && strongest <= 72, qPrintable(QString::number(strongest)));
        // Calls the controller past the disabled button, to show that the controller itself
        // refuses a month after the current one.
        page->controller().shiftMonth(+1);
        QCOMPARE(page->controller().month.peek(), 6);
        _click(page, u"previousMonthButton"_s);
        // Relies on the click having raised loading before _click returns. If it rose later, this
        // wait would pass at once and the query read next would still be June's.
        QTRY_VERIFY(!page->controller().loading.peek());
        QCOMPARE(_lastQuery(), std::string("year=2026&month=5"));
        QTRY_VERIFY(page->findChild<QToolButton *>(u"nextMonthButton"_s)->isEnabled());
        // Leaves the process in one zone whichever row ran, so later tests do not inherit UTC.
        testsupport::useMachineZone("America/Sao_Paulo");
    }

    void monthStepsWrapAndHaveNoLowerLimit()
    {
        testsupport::TestClock::set(QDateTime(QDate(2026, 1, 15), QTime(9, 0), QTimeZone::utc()));
        EmployeeOfMonthPage *page = _open();
        _click(page, u"previousMonthButton"_s);
        QTRY_VERIFY(!page->controller().loading.peek());
        QCOMPARE(_lastQuery(), std::string("year=2025&month=12"));
        _click(page, u"nextMonthButton"_s);
        QTRY_VERIFY(!page->controller().loading.peek());
        QCOMPARE(_lastQuery(), std::string("year=2026&month=1"));
        // Jumps to January 2020 without 72 clicks. The next press must step from these values,
        // giving December 2019, which shows that going back is not stopped at some earliest year.
        page->controller().year.set(2020);
        page->controller().month.set(1);
        _click(page, u"previousMonthButton"_s);
        QTRY_VERIFY(!page->controller().loading.peek());
        QCOMPARE(_lastQuery(), std::string("year=2019&month=12"));
        QCOMPARE(page->findChild<MyText *>(u"monthLabel"_s)->text(), u"شهر ديسمبر 2019"_s);
    }

    void contentWidthFollowsTheWindow_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("content");
        QTest::addColumn<bool>("wide");
        // From 720 up the content takes 92 percent of the window, at most 1120: 934 gives 859.28,
        // 935 gives 860.2, and 1218 would give 1120.56 but is capped. The wide layout therefore
        // starts between 859.28 and 860.2, and 934 and 935 sit on either side of it.
        QTest::newRow("below 720: the whole width") << 700.0 << 700.0 << false;
        QTest::newRow("934: narrow") << 934.0 << 859.28 << false;
        QTest::newRow("935: wide") << 935.0 << 860.2 << true;
        QTest::newRow("1218: capped") << 1218.0 << 1120.0 << true;
        QTest::newRow("1600: capped") << 1600.0 << 1120.0 << true;
    }

    void contentWidthFollowsTheWindow()
    {
        QFETCH(double, window);
        QFETCH(double, content);
        QFETCH(bool, wide);
        QVERIFY(qAbs(EmployeeOfMonthPage::contentMaxWidth(window) - content) < 1e-9);
        QCOMPARE(EmployeeOfMonthPage::contentMaxWidth(window) >= EmployeeOfMonthPage::kWideFrom, wide);
    }

    void rankedRowsMakeTheirComposition_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("podium");
        QTest::addColumn<int>("restRows");
        // The champion card takes the first row, so restRows is rows minus one. A 1280 window
        // gives the capped content width of 1120, which is wide; 934 and 700 are narrow.
        QTest::newRow("one row, wide: podium and champion only") << 1 << 1280 << true << 0;
        QTest::newRow("two rows, wide") << 2 << 1280 << true << 1;
        QTest::newRow("four rows, wide: table of rows 2 to 4") << 4 << 1280 << true << 3;
        QTest::newRow("four rows, narrow: rank cards") << 4 << 934 << false << 3;
        QTest::newRow("one row, narrow") << 1 << 700 << false << 0;
    }

    void rankedRowsMakeTheirComposition()
    {
        QFETCH(int, rows);
        QFETCH(int, windowWidth);
        QFETCH(bool, podium);
        QFETCH(int, restRows);
        // Resized before the page opens, so the page is built at this width from the start.
        _window->navigator->view()->resize(windowWidth, 900);
        testsupport::ScriptedHttpPeer peer;
        testsupport::ScriptedHttpPeer::Answer answer;
        answer.body = rankingBody(rows);
        peer.setAnswer(answer);
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        EmployeeOfMonthPage *page = _open();
        QTRY_VERIFY(page->findChild<QWidget *>(u"eomChampionCard"_s));
        QCOMPARE(page->findChild<QWidget *>(u"eomPodium"_s) != nullptr, podium);
        QCOMPARE(page->findChild<QLabel *>(u"championName"_s)->text(), u"موظف 1"_s);
        // With a single row there is nothing below the champion, so neither the section title nor
        // the list may exist.
        QCOMPARE(page->findChild<QWidget *>(u"eomSectionTitle"_s) != nullptr, restRows > 0);
        auto *list = page->findChild<EomRankingListView *>();
        QCOMPARE(list != nullptr, restRows > 0);
        if (list) {
            // Checks the model's consistency on attaching and on its later signals, reporting
            // problems as test failures.
            QAbstractItemModelTester tester(
                list->rankingModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(list->isTable(), podium);
            QCOMPARE(list->rankingModel()->rowCount(), restRows);
            // The list starts after the champion, so its index 0 is the second employee.
            QCOMPARE(list->rankingModel()->rowAt(0).fullName, u"موظف 2"_s);
        }
        // The podium keeps its places even without enough rows and marks the spare ones empty: two
        // rows leave only place 3 empty. The guard is needed because the narrow layout has no
        // podium places to look up.
        if (podium) {
            QCOMPARE(page->findChild<QWidget *>(u"podiumPlace3"_s)->property("empty").toBool(), rows < 3);
            QCOMPARE(page->findChild<QWidget *>(u"podiumPlace2"_s)->property("empty").toBool(), rows < 2);
        }
        if (rows == 4)
            _screenshot(podium ? u"eom_wide_ar.png"_s : u"eom_narrow_ar.png"_s);
        if (rows == 4 && !podium) {
            // The language changes only after the Arabic checks are done; init restores Arabic for
            // the next row.
            QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
            _screenshot(u"eom_narrow_ckb.png"_s);
        }
        if (rows == 4 && podium) {
            QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
            _screenshot(u"eom_wide_ckb.png"_s);
        }
    }

    void tiedRanksNeverShowAnEmployeeTwice()
    {
        testsupport::ScriptedHttpPeer peer;
        testsupport::ScriptedHttpPeer::Answer answer;
        // Picking employees by rank would find two for rank 1 and none for rank 3. Places must
        // follow row order instead: the second employee, ranked 1, stands at place 2, and the
        // third, ranked 2, at place 3 with the pill #3.
        answer.body = rankingBody(3, {1, 1, 2});
        peer.setAnswer(answer);
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        EmployeeOfMonthPage *page = _open();
        QTRY_VERIFY(page->findChild<QWidget *>(u"eomPodium"_s));
        for (int place = 1; place <= 3; ++place) {
            QWidget *slot = page->findChild<QWidget *>(u"podiumPlace"_s + QString::number(place));
            QCOMPARE(slot->findChild<QLabel *>(u"podiumName"_s)->text(), u"موظف "_s + QString::number(place));
            auto *pill = slot->findChild<QLabel *>(u"placePill"_s);
            QCOMPARE(pill->text(), u"#"_s + QString::number(place));
            // The pill overlaps the avatar's lower edge by 6.
            auto *avatar = slot->findChild<EomRingAvatar *>();
            // Both geometries are relative to the parent, so they can be compared only if the
            // parent is the same.
            QCOMPARE(pill->parentWidget(), avatar->parentWidget());
            // QRect::bottom() is top plus height minus one, hence the + 1. An avatar from 0 with
            // height 80 ends at 80, so a pill starting at 74 overlaps it by 6.
            QCOMPARE(avatar->geometry().bottom() + 1 - pill->geometry().top(), platform::px(6));
        }
    }

    void monthPickerAnswersThePage()
    {
        testsupport::TestClock::set(QDateTime(QDate(2026, 5, 13), QTime(7, 0), QTimeZone::utc()));
        EmployeeOfMonthPage *page = _open();
        // _open has already sent a request, so the later check counts from here.
        const std::size_t before = _server->recordedRequests().size();
        _click(page, u"pickMonthAction"_s);
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        auto *picker = qobject_cast<EmployeeOfMonthMonthPicker *>(_window->navigator->topOverlayContent());
        QVERIFY(picker);
        // The opening animation must be seen running and then finishing; the picker is checked and
        // captured only once it stands still.
        QVERIFY(picker->transition()->isRunning());
        QTRY_VERIFY(!picker->transition()->isRunning());
        QCOMPARE(picker->findChild<QLabel *>(u"previewLabel"_s)->text(), u"شهر مايو 2026"_s);
        // The clock says May 2026, so May is the last month that can be picked: June and the whole
        // of 2027 are out of reach.
        QVERIFY(!picker->findChild<QToolButton *>(u"nextYearButton"_s)->isEnabled());
        QVERIFY(picker->findChild<QPushButton *>(u"monthChip5"_s)->isEnabled());
        QVERIFY(!picker->findChild<QPushButton *>(u"monthChip6"_s)->isEnabled());
        // A press on the barrier leaves it open.
        QTest::mouseClick(_window->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(_window->navigator->isDialogOpen());
        _screenshot(u"eom_month_picker_ar.png"_s);

        // Confirming the month already shown still reloads.
        picker->findChild<QPushButton *>(u"confirmButton"_s)->click();
        QTRY_VERIFY(!_window->navigator->isDialogOpen());
        // The month does not change, so the request count is the evidence of a reload, and it must
        // grow by exactly one.
        QTRY_COMPARE(_server->recordedRequests().size(), before + 1);
        QTRY_VERIFY(!page->controller().loading.peek());
        QCOMPARE(_lastQuery(), std::string("year=2026&month=5"));

        // Another year and month.
        _click(page, u"monthLabelButton"_s);
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        picker = qobject_cast<EmployeeOfMonthMonthPicker *>(_window->navigator->topOverlayContent());
        // The year goes back first: November 2026 is still in the future, and click() does nothing
        // on a disabled button.
        picker->findChild<QToolButton *>(u"previousYearButton"_s)->click();
        picker->findChild<QPushButton *>(u"monthChip11"_s)->click();
        QCOMPARE(picker->findChild<QLabel *>(u"previewLabel"_s)->text(), u"شهر نوفمبر 2025"_s);
        picker->findChild<QPushButton *>(u"confirmButton"_s)->click();
        QTRY_VERIFY(!page->controller().loading.peek());
        // Polls the query too, since the loading check above may pass before the new load has
        // begun.
        QTRY_COMPARE(_lastQuery(), std::string("year=2025&month=11"));

        // Cancel changes nothing.
        const std::size_t sent = _server->recordedRequests().size();
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
        // The open page must relabel itself in place; the flush applies the queued rebuilds before
        // the texts are read.
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChild<MyText *>(u"appBarTitle"_s)->text(), u"کارمەندی مانگ"_s);
        QCOMPARE(page->findChild<QAbstractButton *>(u"pickMonthAction"_s)->toolTip(), u"مانگ هەڵبژێرە"_s);
        QCOMPARE(page->findChild<MyText *>(u"monthLabel"_s)->text(), u"مانگی تشرینی دووەم 2025"_s);
        _click(page, u"pickMonthAction"_s);
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        picker = qobject_cast<EmployeeOfMonthMonthPicker *>(_window->navigator->topOverlayContent());
        QVERIFY(picker);
        QCOMPARE(picker->findChild<QLabel *>(u"previewLabel"_s)->text(), u"مانگی تشرینی دووەم 2025"_s);
        QCOMPARE(picker->findChild<QPushButton *>(u"cancelButton"_s)->text(), u"هەڵوەشاندنەوە"_s);
        QCOMPARE(picker->findChild<QPushButton *>(u"confirmButton"_s)->text(), u"دڵنیاکردنەوە"_s);
        _screenshot(u"eom_month_picker_ckb.png"_s);
        picker->findChild<QPushButton *>(u"cancelButton"_s)->click();
        QTRY_VERIFY(!_window->navigator->isDialogOpen());
        // Lets pending traffic finish, so that the unchanged count is not merely a request still
        // on its way.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QCOMPARE(_server->recordedRequests().size(), sent);
        QCOMPARE(page->controller().month.peek(), 11);
    }

private:
    // Made in init and released in cleanup, so neither carries state from one data row to the
    // next.
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;
    QString _branch;

    // Opens the page for _branch and returns it once loading has ended. The page is read straight
    // after the detached push, so the push must put it in place before it first suspends.
    EmployeeOfMonthPage *_open()
    {
        platform::detach(
            nullptr, _window->navigator->push(routes::branchEmployeeOfMonth, QVariantMap {{u"branch_id"_s, _branch}}));
        auto *page = qobject_cast<EmployeeOfMonthPage *>(_window->navigator->currentPage());
        // The QVERIFY macros leave with a bare return, which would not compile in a function
        // returning a pointer. The lambda gives them a void scope; a failure there is recorded and
        // ends only the lambda.
        [&] {
            QVERIFY(page);
            QTRY_VERIFY(!page->controller().loading.peek());
        }();
        // Builds the widgets for the loaded state, so that callers can find them by name at once.
        platform::View::flushPendingRebuilds();
        return page;
    }

    // Query of the latest ranking request for _branch, or an empty string when there was none.
    // Requests sent to a scripted peer are not in this log.
    std::string _lastQuery() const
    {
        const auto found
            = _server->lastRequest("GET", "/branches/" + _branch.toStdString() + "/employee-month-rankings");
        return found ? found->query : std::string();
    }

    static void _click(QWidget *page, const QString &name)
    {
        // A pending rebuild could replace the button, so it is applied before the lookup; the
        // flush after the click lets callers read the result directly.
        platform::View::flushPendingRebuilds();
        auto *button = page->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        platform::View::flushPendingRebuilds();
    }

    void _screenshot(const QString &name)
    {
        // qWait keeps the event loop running. The first pause lets animations move on, the flush
        // applies pending rebuilds, and the second pause gives their layout and painting time
        // before the grab.
        QTest::qWait(300);
        platform::View::flushPendingRebuilds();
        QTest::qWait(50);
        const QDir artifacts(testsupport::artifactsDir());
        QVERIFY(_window->navigator->view()->grab().save(artifacts.filePath(name)));
        // The whole column, below the fold too.
        if (QWidget *body = _window->navigator->currentPage()->findChild<QWidget *>(u"eomBody"_s);
            body && !_window->navigator->isDialogOpen())
            QVERIFY(body->grab().save(artifacts.filePath(u"full_"_s + name)));
    }
};

// Provides main with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEmployeeOfMonthPage)
#include "tst_employee_of_month_page.moc"
