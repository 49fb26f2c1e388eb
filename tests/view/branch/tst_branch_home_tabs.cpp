/*
 * Opens the branch home page against a test server and compares what its tabs show with expected
 * texts, column layouts, filters and routes, for two roles and two languages. Page tests mostly
 * share the server that initTestCase starts and enter through _open, which signs in, opens the
 * page and returns once its first loads are in. The tests that delete attendance and advance the
 * poll timer build their own server and take the same way in by hand. Controllers are looked up in
 * the registry and driven directly, while widgets are found by object name. Rebuilds are queued,
 * so tests flush them or retry before they read or picture a widget.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_prompts.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_statistics_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_dashboard_tab.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/branch_more_tab.h"
#include "view/branch/branch_statistics_tab.h"
#include "widget/my_text.h"

#include "platform/design_size.h"
#include "platform/donut_chart.h"
#include "platform/manual_timers.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "database.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Answers the deletion's questions: proceed, then the given password.
class DeletionAnswers final : public AuthPrompts, public BranchPrompts
{
public:
    // The password is fixed for the object's lifetime, so one object plays one user who gives the
    // same answer however often the question comes.
    explicit DeletionAnswers(QString password)
        : _password(std::move(password))
    { }
    // Both confirmations finish without suspending, so the flow under test runs on with no dialog
    // and no event loop turn needed for an answer.
    QCoro::Task<bool> confirmSignOut(QString, QString, QString) override { co_return true; }
    QCoro::Task<bool> confirmOrganizationDeletion(QString, QString, QString, QString) override { co_return true; }
    QCoro::Task<std::optional<QString>> askCurrentPassword(QString, QString, QString, QString) override
    {
        // Counting the question lets a test tell a flow that stopped at the password from one that
        // never got that far.
        ++asked;
        co_return _password;
    }
    std::function<void()> showBlockingProgress() override
    {
        // A count above zero means the flow went past the password check and into the deletion
        // itself.
        ++progressShown;
        // An empty lambda rather than a default std::function: calling the latter would throw
        // std::bad_function_call.
        return [] {};
    }

    int asked = 0;
    int progressShown = 0;

private:
    QString _password;
};

} // namespace

class TestBranchHomeTabs final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void screenshotsOfEveryTab_data();
    void screenshotsOfEveryTab();
    void moreTabColumnsFollowTheWidth_data();
    void moreTabColumnsFollowTheWidth();
    void dailyEventsSetTheirFiltersAndOpenTheirScreens();
    void aPasswordOfSpacesSendsNothing();
    void theEmployeeOfTheMonthBarReloadsWhenItsPageCloses();
    void anUnchangedPollRebuildsNothing();
    void donutsFitTheirCardsAfterAResize_data();
    void donutsFitTheirCardsAfterAResize();
    void moreWidthRules();

private:
    BranchHomeController *_open(testsupport::WayInFixture &app, const std::string &role);
};

void TestBranchHomeTabs::initTestCase()
{
    startStandIn();
}

// Signs in with the role, fetches the branches and opens the home page with the first one as its
// argument. Returns null if there is no branch, if startup has not finished within 10 seconds or
// if the profile is still missing 5 seconds later, so callers verify the result before they use
// it.
BranchHomeController *TestBranchHomeTabs::_open(testsupport::WayInFixture &app, const std::string &role)
{
    app.api.signInAs(*_server, role);
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // The spy has to be in place before the event loop runs again: wait() counts a signal that
    // arrives while it waits, and one sent before the spy existed would be lost.
    QSignalSpy finished(controller, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    // The profile has a wait of its own after startupFinished, so a caller can rely on both being
    // there.
    auto *me = platform::ControllerRegistry::instance().find<MeProfileController>();
    if (!QTest::qWaitFor([me] { return me->profile.peek().has_value(); }, 5000))
        return nullptr;
    return controller;
}

// The columns are fetched by name and type in screenshotsOfEveryTab, and the values of each row
// are streamed in the order the columns are added here: role, kurdish, sections, rows,
// donutCaption, figures.
void TestBranchHomeTabs::screenshotsOfEveryTab_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QStringList>("sections"); // the More tab's title and its section titles
    QTest::addColumn<QStringList>("rows"); // its rows, section by section
    QTest::addColumn<QString>("donutCaption"); // under each donut's number
    // The dashboard's figure labels and legends stay Arabic, also the legend's "اليوم" beside a translated caption.
    const QStringList figureTexts {
        u"المهام النشطة"_s, u"حضور أو إجازة"_s, u"متأخرة"_s, u"اليوم"_s, u"مكتملة"_s, u"حاضر"_s, u"متأخر"_s, u"غائب"_s};
    QTest::addColumn<QStringList>("figures");
    const QStringList arabicSections {u"المزيد"_s, u"الادارة"_s, u"السجلات"_s, u"الحساب"_s, u"المساعدة والدعم"_s};
    const QStringList kurdishSections {
        u"زیاتر"_s, u"بەڕێوەبەرایەتی"_s, u"تۆمارەکان"_s, u"هەژمار"_s, u"یارمەتی و پاڵپشتی"_s};
    // The language row names the language in the other one; the attendance settings stay Arabic.
    const QStringList arabicRows {u"ادارة الفروع"_s, u"ادارة مدراء الفروع"_s, u"الادارة المالية"_s, u"الاجازات"_s,
        u"اوقات الدوام"_s, u"إعدادات الحضور"_s, u"قواعد الاجراءات"_s, u"تخصيص النقاط"_s, u"سجل الخصومات"_s,
        u"سجل الحضور"_s, u"سجل المهام"_s, u"سجل الاجازات"_s, u"سجل حركات المدراء"_s, u"زمان"_s, u"المعلومات الشخصية"_s,
        u"تغيير كلمة المرور"_s, u"الإشعارات"_s, u"دليل الاستخدام"_s, u"تواصل معنا"_s, u"شروط الخصوصية"_s};
    // The same twenty rows in the same order as the Arabic list. The positions must match, because
    // withoutManagerRows strips both lists by index.
    const QStringList kurdishRows {u"بەڕێوەبردنی لقەکان"_s, u"بەڕێوەبردنی بەڕێوەبەرانی لقەکان"_s,
        u"بەڕێوەبەرایەتی دارایی"_s, u"مۆڵەتەکان"_s, u"کاتەکانی دەوام"_s, u"إعدادات الحضور"_s, u"یاساکانی ڕێکارەکان"_s,
        u"ڕێکخستنی خاڵەکان"_s, u"تۆماری کەمکردنەوەکان"_s, u"تۆماری ئامادەبوون"_s, u"تۆماری ئەرکەکان"_s,
        u"تۆماری مۆڵەتەکان"_s, u"تۆماری جوڵەی بەڕێوەبەران"_s, u"اللغة"_s, u"زانیاری کەسی"_s, u"گۆڕینی وشەی نهێنی"_s,
        u"ئاگادارکردنەوەکان"_s, u"ڕێنمای بەکارهێنان"_s, u"پەیوەندیمان پێوە بکە"_s, u"مەرجەکانی تایبەتمەندی"_s};
    // A branch administrator has neither the branch administrators nor the managers' log.
    const auto withoutManagerRows = [](QStringList rows) {
        // The higher index goes first. Were index 1 removed before it, the later rows would move
        // up by one and index 12 would hit the language row instead of the managers' log. The list
        // is taken by value, so the twenty rows stay whole for the organisation manager.
        rows.removeAt(12);
        rows.removeAt(1);
        return rows;
    };
    QTest::newRow("organisation manager, Arabic")
        << u"org_admin"_s << false << arabicSections << arabicRows << u"اليوم"_s << figureTexts;
    QTest::newRow("organisation manager, Kurdish")
        << u"org_admin"_s << true << kurdishSections << kurdishRows << u"ئەمڕۆ"_s << figureTexts;
    QTest::newRow("branch administrator, Arabic")
        << u"branch_admin"_s << false << arabicSections << withoutManagerRows(arabicRows) << u"اليوم"_s << figureTexts;
    QTest::newRow("branch administrator, Kurdish")
        << u"branch_admin"_s << true << kurdishSections << withoutManagerRows(kurdishRows) << u"ئەمڕۆ"_s << figureTexts;
}

// Walks one window through the dashboard, the statistics and the More tab, saving a picture at
// each stop and comparing texts on the first and the last. The order matters, since each stop
// starts from the window size and tab the one before left behind.
void TestBranchHomeTabs::screenshotsOfEveryTab()
{
    QFETCH(QString, role);
    QFETCH(bool, kurdish);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, rows);
    QFETCH(QString, donutCaption);
    QFETCH(QStringList, figures);
    // The language is handed to the fixture before the page is opened, so the page's texts are
    // built in it from the start.
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    BranchHomeController *controller = _open(app, role.toStdString());
    QVERIFY(controller);
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    QVERIFY(page);
    platform::View::flushPendingRebuilds();
    QTest::qWait(800);
    testsupport::saveScreenshot(app.navigator->view(), u"dashboard_%1_%2.png"_s.arg(role, language));
    // findChildren goes through the widget tree depth first in child order, so comparing the lists
    // checks the order of the texts as well as their wording.
    const auto dashboardTexts = [dashboard = page->tabs()->widget(0)](const QString &name) {
        QStringList texts;
        for (const MyText *text : dashboard->findChildren<MyText *>(name))
            texts.append(text->text());
        return texts;
    };
    // Titles are collected first and legend labels after them, which is the order of figureTexts
    // and not necessarily that on screen.
    QCOMPARE(dashboardTexts(u"figureTitle"_s) + dashboardTexts(u"legendLabel"_s), figures);
    // There are two donuts with the same caption, so the expected list is that caption twice, such
    // as {"اليوم", "اليوم"}.
    QCOMPARE(dashboardTexts(u"donutCaption"_s), QStringList(2, donutCaption));
    controller->setNavIndex(3);
    auto *statistics = qobject_cast<BranchStatisticsTab *>(page->tabs()->widget(3));
    QVERIFY(statistics);
    // The statistics load after the tab is chosen. The picture waits for the end of the attendance
    // preview, or it would show the tab half loaded.
    QSignalSpy averaged(&statistics->controller(), &BranchStatisticsController::attendancePreviewFinished);
    QVERIFY(averaged.wait(10'000));
    platform::View::flushPendingRebuilds();
    testsupport::saveScreenshot(app.navigator->view(), u"statistics_wide_%1_%2.png"_s.arg(role, language));
    // The resize reaches the widgets as events and may queue rebuilds, so the event loop runs
    // first and the flush follows; the other way round would leave those rebuilds out of the
    // picture.
    app.navigator->view()->resize(900, 720);
    QTest::qWait(100);
    platform::View::flushPendingRebuilds();
    testsupport::saveScreenshot(app.navigator->view(), u"statistics_narrow_%1_%2.png"_s.arg(role, language));
    // Back to the wide window before the More tab is shown, so that its first picture is the wide
    // one.
    app.navigator->view()->resize(1280, 720);
    controller->setNavIndex(4);
    platform::View::flushPendingRebuilds();
    const auto shown = [page] {
        QStringList texts;
        for (const MyText *count : page->tabs()->widget(4)->findChildren<MyText *>(u"sectionCount"_s))
            texts.append(count->text());
        return texts;
    };
    // The counts must add up to the rows checked below: 8 + 5 + 4 + 3 = 20 for the organisation
    // manager. Without the rows at index 1 (first section, 0 to 7) and index 12 (second section, 8
    // to 12) they are 7 + 4 + 4 + 3 = 18. The lambda is called again on every try, so it sees
    // labels that appear late.
    QTRY_COMPARE(shown(),
        role == u"branch_admin"_s ? QStringList({u"7"_s, u"4"_s, u"4"_s, u"3"_s})
                                  : QStringList({u"8"_s, u"5"_s, u"4"_s, u"3"_s}));
    testsupport::saveScreenshot(app.navigator->view(), u"more_%1_%2.png"_s.arg(role, language));
    const auto textsOf = [more = page->tabs()->widget(4)](const QString &name) {
        QStringList texts;
        for (const MyText *text : more->findChildren<MyText *>(name))
            texts.append(text->text());
        return texts;
    };
    // The first entry of sections is the tab's title and the others are the section titles, hence
    // the title is put in front.
    QCOMPARE(textsOf(u"moreTitle"_s) + textsOf(u"sectionTitle"_s), sections);
    // mid(1, 3) takes the entries 1 to 3, leaving out the tab's title and the last section. In
    // Arabic that gives "الادارة، السجلات، الحساب".
    QCOMPARE(textsOf(u"moreSubtitle"_s), QStringList {sections.mid(1, 3).join(u"، "_s)});
    QCOMPARE(textsOf(u"menuLabel"_s), rows);
    app.navigator->view()->resize(900, 720);
    QTest::qWait(100);
    platform::View::flushPendingRebuilds();
    testsupport::saveScreenshot(app.navigator->view(), u"more_narrow_%1_%2.png"_s.arg(role, language));
}

// These are widths of the window, while the 760 in moreWidthRules is the argument of
// twoCardColumns; the two numbers are not to be compared directly.
void TestBranchHomeTabs::moreTabColumnsFollowTheWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("twoColumns");
    QTest::newRow("1280 wide: two card columns") << 1280 << true;
    QTest::newRow("900 wide: one card column") << 900 << false;
}

// The width the tab is shown at decides its columns, also after a resize while another tab was shown.
void TestBranchHomeTabs::moreTabColumnsFollowTheWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, twoColumns);
    testsupport::WayInFixture app(_server->baseUrl());
    // The size is set before the page opens, so the first layout already has the width under test.
    app.navigator->view()->resize(windowWidth, 720);
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    QVERIFY(page);
    auto *more = qobject_cast<BranchMoreTab *>(page->tabs()->widget(4));
    QVERIFY(more);
    // Cards next to each other share their y and differ in x. Any number of cards other than four
    // gives false, so the two-column case also pins how many there are.
    const auto cardsSideBySide = [more] {
        const QList<QWidget *> cards = more->findChildren<QWidget *>(u"moreSectionCard"_s);
        return cards.size() == 4 && cards.at(0)->y() == cards.at(1)->y() && cards.at(0)->x() != cards.at(1)->x();
    };
    controller->setNavIndex(4);
    platform::View::flushPendingRebuilds();
    // The tab's own answer and the real card positions are checked apart, because the layout may
    // place the cards later than the tab decides.
    QTRY_COMPARE(more->showsTwoCardColumns(), twoColumns);
    QTRY_COMPARE(cardsSideBySide(), twoColumns);

    // The window takes the other width while the More tab is hidden: opened at 1280 it goes to
    // 900, opened at 900 it goes to 1280. The expected answer therefore flips to !twoColumns once
    // the tab is shown again.
    controller->setNavIndex(0);
    app.navigator->view()->resize(windowWidth == 1280 ? 900 : 1280, 720);
    QTest::qWait(50);
    platform::View::flushPendingRebuilds();
    controller->setNavIndex(4);
    platform::View::flushPendingRebuilds();
    QTRY_COMPARE(more->showsTwoCardColumns(), !twoColumns);
    QTRY_COMPARE(cardsSideBySide(), !twoColumns);
}

// The first two taps are checked with plain compares: the filters and the tab index must be set by
// the time the call returns. The third opens another route, which is waited for.
void TestBranchHomeTabs::dailyEventsSetTheirFiltersAndOpenTheirScreens()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    auto &registry = platform::ControllerRegistry::instance();
    BranchRosterController *roster = registry.find<BranchRosterController>();
    BranchTaskBoardController *board = registry.find<BranchTaskBoardController>();
    // A search text is planted so that the tap has something to clear; with an empty field the
    // check below would pass even if the tap left the search alone.
    roster->employeeSearchQuery.set(u"سارة"_s);
    controller->onDailyEventTap(BranchDailyEventKey::lateToday);
    QCOMPARE(roster->employeeFilterIndex.peek(), 3);
    QCOMPARE(roster->employeeSearchQuery.peek(), QString());
    QCOMPARE(controller->navIndex.peek(), 1);

    controller->onDailyEventTap(BranchDailyEventKey::openTasks);
    QCOMPARE(controller->navIndex.peek(), 2);
    QCOMPARE(board->taskFilter.peek(), 1);
    QCOMPARE(board->taskPeriod.peek(), 0);

    controller->onDailyEventTap(BranchDailyEventKey::dueSalaries);
    QTRY_COMPARE(app.navigator->currentRoute(), u"/branch/financial-management"_s);
    // toInt() on a missing key gives 0, so the 1 shows that the argument really carried the
    // filter.
    QCOMPARE(app.navigator->currentArgument().toMap().value(u"initial_filter"_s).toInt(), 1);
}

// The deletion flow must stop between the password question and the progress display: asked is 1,
// progressShown stays 0 and the route is still the home page.
void TestBranchHomeTabs::aPasswordOfSpacesSendsNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    // Three spaces make a string that is not empty, so an isEmpty() check alone would let it
    // through.
    DeletionAnswers answers(u"   "_s);
    const testsupport::PromptSet before = testsupport::installPrompts(&answers);
    awaitTask(controller->onDeleteOrganizationAccountTap());
    // The earlier prompts go back before the compares. A failing QCOMPARE returns at once, which
    // would leave the prompts pointing at an object on this function's dead stack.
    testsupport::installPrompts(before);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.progressShown, 0);
    QCOMPARE(app.navigator->currentRoute(), u"/branch/home"_s);
}

// The ranking changes while the manager looks at it; back on the dashboard the bar names the new leader.
void TestBranchHomeTabs::theEmployeeOfTheMonthBarReloadsWhenItsPageCloses()
{
    // A server of its own, because the test deletes attendance and the shared server would pass
    // that change on to the other tests.
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(controller);
    // Both conditions are needed: the name shows there is a leader, the flag that no load is still
    // on its way to replace it.
    QTRY_VERIFY_WITH_TIMEOUT(
        controller->eomLeaderName.peek().has_value() && !controller->eomPreviewLoading.peek(), 10'000);
    const QString firstLeader = *controller->eomLeaderName.peek();

    controller->onQuickAction(BranchQuickActionKey::employeeOfMonth);
    QTRY_COMPARE(app.navigator->currentRoute(), u"/branch/employee-of-month"_s);
    // The leader loses the month's attendance while the page is open.
    devserver::Database(server.dbPath().toStdString())
        .execute("DELETE FROM attendance WHERE employee_id IN (SELECT id FROM employees WHERE full_name = ?)",
            {firstLeader.toStdString()});
    // The expected leader and score are asked from the server itself, so the test holds no fixed
    // name or number.
    const BranchEmployeeMonthRankings now
        = awaitTask(BranchesApiService().fetchEmployeeMonthRankings(all.items.first().id));
    QVERIFY(!now.rows.isEmpty());
    // Guards the test's own premise: if the leader were the same, the compare after the return
    // would pass without any reload. Names are trimmed on this side to match the form the
    // controller holds.
    QVERIFY(now.rows.first().fullName.trimmed() != firstLeader);

    QVERIFY(app.navigator->pop());
    QTRY_COMPARE(app.navigator->currentRoute(), u"/branch/home"_s);
    // The reload ends some time after the route has changed, so the name is retried; once it is
    // right, the score and the loading flag can be compared directly.
    QTRY_COMPARE(controller->eomLeaderName.peek(), std::optional<QString>(now.rows.first().fullName.trimmed()));
    QCOMPARE(controller->eomLeaderScore.peek(), now.rows.first().score);
    QVERIFY(!controller->eomPreviewLoading.peek());
    platform::View::flushPendingRebuilds();
    auto *score = app.page()->findChild<MyText *>(u"eomScoreText"_s);
    QVERIFY(score);
    // The bar shows one decimal place, so a score of 90 reads "90.0".
    QCOMPARE(score->text(), QString::number(now.rows.first().score, 'f', 1));
}

// Checks the two static width rules on both sides of their limits, without a server or a window:
// the panel grows from 228 to 248 at 900, and the second card column starts at 760.
void TestBranchHomeTabs::moreWidthRules()
{
    QCOMPARE(BranchMoreTab::profilePanelWidth(899), 228);
    QCOMPARE(BranchMoreTab::profilePanelWidth(900), 248);
    QVERIFY(!BranchMoreTab::twoCardColumns(759));
    QVERIFY(BranchMoreTab::twoCardColumns(760));
}

// The macro needs just the complete class, so slots defined after it run too. Qt Test runs them in
// the order of their declaration.
QTEST_MAIN(TestBranchHomeTabs)
// The dashboard left open: a poll whose answers are the same as before changes nothing on screen.
void TestBranchHomeTabs::donutsFitTheirCardsAfterAResize_data()
{
    QTest::addColumn<int>("openedWidth");
    QTest::addColumn<int>("resizedWidth");
    QTest::newRow("opened at 1280, narrowed to 900") << 1280 << 900;
    QTest::newRow("opened at 900, widened to 1280") << 900 << 1280;
}

// The donuts outlive the dashboard's rebuilds, so a new window width must reach their radii too.
void TestBranchHomeTabs::donutsFitTheirCardsAfterAResize()
{
    QFETCH(int, openedWidth);
    QFETCH(int, resizedWidth);
    testsupport::WayInFixture app(_server->baseUrl());
    app.navigator->view()->resize(openedWidth, 720);
    QVERIFY(_open(app, "org_admin"));
    auto *dashboard = app.page()->findChild<BranchDashboardTab *>();
    QVERIFY(dashboard);
    // The charts must exist before the resize, since the test is about charts that were built for
    // the old width.
    QTRY_COMPARE(dashboard->findChildren<platform::DonutChart *>().size(), 2);
    app.navigator->view()->resize(resizedWidth, 720);
    // The window's resize and the layouts it sets off arrive as events, later under load.
    const auto settled = [dashboard] {
        platform::View::flushPendingRebuilds();
        const QList<platform::DonutChart *> donuts = dashboard->findChildren<platform::DonutChart *>();
        // The size check is not redundant: all_of is true for an empty list, which would pass for
        // a dashboard without donuts. geometry() is in the parent's coordinates, as is the
        // parent's rect(), so the two can be compared directly.
        return donuts.size() == 2 && std::ranges::all_of(donuts, [](const platform::DonutChart *donut) {
            return donut->parentWidget()->rect().contains(donut->geometry());
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
    // Fitting the card is not enough for the widened window, where a donut left at its small size
    // would fit as well. The width is twice the sum of the two scaled lengths, 2 * (34 + 40) = 148
    // where px leaves numbers as they are, and px is asked after the resize.
    for (const platform::DonutChart *donut : dashboard->findChildren<platform::DonutChart *>())
        QCOMPARE(donut->sizeHint().width(), 2 * (platform::px(34) + platform::px(40)));
}

void TestBranchHomeTabs::anUnchangedPollRebuildsNothing()
{
    // Declared first and so destroyed last: the manual timers are in place before the app starts
    // its own and remain until it is gone.
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(controller);
    QTRY_VERIFY_WITH_TIMEOUT(
        controller->eomLeaderName.peek().has_value() && !controller->eomPreviewLoading.peek(), 10'000);
    // Loads still under way are let finish before the builds are counted, or a rebuild they cause
    // would be put down to the poll.
    QVERIFY(testsupport::settleAfter([] { return true; }));
    auto *dashboard = app.page()->findChild<BranchDashboardTab *>();
    QVERIFY(dashboard);
    const int builds = dashboard->buildCount();

    QSignalSpy finished(controller, &BranchHomeController::livePollCycleFinished);
    time.advance(BranchHomeController::kLivePollInterval);
    // Shows that advancing the time really started a poll; without this, an unchanged count could
    // just mean that nothing ran.
    QVERIFY(controller->isLivePollInFlight());
    QVERIFY(finished.wait(10'000));
    // Settled once more after the poll, so that a rebuild arriving late is still counted.
    QVERIFY(testsupport::settleAfter([] { return true; }));
    QCOMPARE(dashboard->buildCount(), builds);
}

#include "tst_branch_home_tabs.moc"
