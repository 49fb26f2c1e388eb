#include "controller/notifications/notifications_controller.h"
#include "core/token_storage.h"
#include "view/notifications/notification_card_delegate.h"
#include "view/notifications/notification_list_model.h"
#include "view/notifications/notification_tab_button.h"
#include "view/notifications/notifications_page.h"
#include "widget/keyboard_rows.h"
#include "widget/my_text.h"

#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Counts the recorded GETs for one page of the list. The path has to match exactly, which keeps
// the unread count and the read marks out. The "&" after the number stops page "2" from matching
// "page=20&"; it also means the page must be followed by another parameter in the query to be
// counted.
std::size_t countPages(const testsupport::DevServerFixture &server, const std::string &page)
{
    std::size_t count = 0;
    for (const devserver::RecordedRequest &request : server.recordedRequests())
        count += request.method == "GET" && request.path == "/notifications"
                && request.query.find("page=" + page + "&") != std::string::npos
            ? 1
            : 0;
    return count;
}

} // namespace

// The cases share one server through `_server` and some of them mark cards read on it, so ids and
// row counts are taken from the list at run time and not written into the checks.
class NotificationsPageTest final : public testsupport::StandInTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Recording has to be switched on here, since countPages() and the lastRequest() checks
        // read what the server has recorded.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    // Qt Test runs this after each test function and each data row, also after a failed check. The
    // app fixture is a local of the test, so it is already destroyed when the controllers are
    // cleared.
    void cleanup()
    {
        testsupport::TestClock::reset();
        clearControllers();
    }

    void cardWithoutBodyShowsOnlyItsTitle()
    {
        NotificationUiItem item;
        item.title = u"مهمة منجزة"_s;
        item.timeText = u"منذ 5 دقيقة"_s;
        item.icon = u"bell"_s;
        // The layout comes from a static function of the item and a width, so no widget or server
        // is needed here. Both layouts use the same 600, which makes their heights comparable.
        const auto bare = NotificationCardDelegate::layoutFor(item, 600);
        QCOMPARE(bare.titleLines, QStringList {item.title});
        QVERIFY(bare.bodyLines.isEmpty());
        QVERIFY(bare.body.isNull());
        // The space at index 10 leaves a word of 10 letters and then one of 1989 without a break.
        // The layout therefore has to split inside a word, fill its line limit and end the last
        // line with the ellipsis.
        item.body = QString(2000, u'ب').replace(10, 1, u' ');
        const auto long_ = NotificationCardDelegate::layoutFor(item, 600);
        QCOMPARE(long_.bodyLines.size(), NotificationCardDelegate::kBodyMaxLines);
        QVERIFY(long_.bodyLines.last().endsWith(u'…'));
        QVERIFY(long_.card.height() > bare.card.height());
        // The unread dot comes above the time.
        QVERIFY(bare.dot.isNull());
        item.isUnread = true;
        QVERIFY(NotificationCardDelegate::layoutFor(item, 600).dot.bottom()
            < NotificationCardDelegate::layoutFor(item, 600).time.top());
    }

    void firstLoadShowsOnlyTheRing()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            // The narrower target has to be tested first: whatever falls through gets the list
            // reply.
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            auto answer = testsupport::jsonAnswer(200,
                "{\"items\":[{\"id\":\"1\",\"title\":\"t\",\"body\":\"\",\"recipient_user_id\":\"u\","
                "\"is_read\":false,\"created_at\":\"2026-05-13T06:00:00Z\"}],\"page\":1,\"pages\":1}");
            // Without the 300 ms the reply could land before the checks on the ring and the empty
            // model have run. The unread count is answered at once.
            answer.delayMs = 300;
            return answer;
        });
        testsupport::WayInFixture app(peer.baseUrl());
        // The peer has no sign-in to offer, so a session is stored directly, and before the push,
        // so that the page finds it when it opens.
        awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
        (void)app.navigator->push(u"/notifications"_s);
        auto *c = platform::ControllerRegistry::instance().find<NotificationsController>();
        QTRY_VERIFY(c->loading.peek());
        auto *list = app.find<QListView>(u"notificationList"_s);
        // The tester follows the model for the rest of the test and reports a broken row signal as
        // a test failure. Attached while the model is still empty, it also sees the first rows
        // arrive.
        QAbstractItemModelTester tester(list->model());
        QVERIFY(app.find<platform::ProgressRing>(u"firstLoadRing"_s)->isVisible());
        QVERIFY(!app.find<MyText>(u"emptyText"_s)->isVisible());
        QCOMPARE(list->model()->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, 10'000);
        QTRY_VERIFY(!app.find<platform::ProgressRing>(u"firstLoadRing"_s)->isVisible());
        // Pull to refresh runs the reload; the indicator stays until it has ended.
        auto *refresh = app.find<platform::PullToRefresh>(u"notificationsRefresh"_s);
        QVERIFY(refresh->refresh());
        // Checked before the event loop turns again, so the reload, whose list reply is held back
        // 300 ms as well, cannot have ended yet.
        QVERIFY(refresh->isRefreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!refresh->isRefreshing(), 10'000);
        // Four requests over the first load and the one reload together; an extra fetch in either
        // would change the total.
        QCOMPARE(peer.requests().size(), 4);
    }

    // A first load that failed shows the failure view with its retry, never the empty text; the retry loads the
    // inbox once the server answers.
    void failedFirstLoadShowsTheFailureView_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("retryText");
        // The order has to match the order in which the test collects the shown texts: the title,
        // then tab0 to tab2.
        QTest::addColumn<QStringList>("words"); // the title and the three tabs
        QTest::newRow("Arabic") << false << u"إعادة المحاولة"_s
                                << QStringList {u"الاشعارات"_s, u"الكل"_s, u"غير مقروءة"_s, u"النظام"_s};
        QTest::newRow("Kurdish") << true << u"دووبارە هەوڵبدەرەوە"_s
                                 << QStringList {u"ئاگادارکردنەوەکان"_s, u"هەموو"_s, u"نەخوێندراو"_s, u"سیستەم"_s};
    }
    void failedFirstLoadShowsTheFailureView()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, retryText);
        QFETCH(QStringList, words);
        testsupport::ScriptedHttpPeer peer;
        bool failing = true;
        // The flag is captured by reference, so clearing it later turns the same peer from failing
        // to answering. While it is set, the unread count fails along with the list.
        peer.setResponder([&failing](const testsupport::ScriptedHttpPeer::Request &request) {
            if (failing)
                return testsupport::jsonAnswer(500, "{\"detail\":\"الخادم مشغول\"}");
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            return testsupport::jsonAnswer(200,
                R"({"items":[{"id":"n1","title":"t","body":"b","recipient_user_id":"u1","is_read":false,)"
                R"("created_at":"2026-05-13T06:00:00Z"}],"page":1,"pages":1})");
        });
        testsupport::WayInFixture app(
            peer.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
        (void)app.navigator->push(u"/notifications"_s);
        auto *c = platform::ControllerRegistry::instance().find<NotificationsController>();
        // `loading` is also false before a load has begun, so waiting for it alone could end too
        // early; the failed state proves that the load has run.
        QTRY_VERIFY_WITH_TIMEOUT(!c->loading.peek() && c->listLoad.peek().isFailed(), 10'000);
        auto *failure = app.find<QWidget>(u"notificationsLoadFailure"_s);
        QVERIFY(failure && failure->isVisible());
        // The text is the `detail` of the server's reply, shown as it came. It stays Arabic in the
        // Kurdish row too, while the retry, the title and the tabs follow the language.
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"الخادم مشغول"_s);
        auto *retry = failure->findChild<QPushButton *>(u"retryButton"_s);
        QCOMPARE(retry->text(), retryText);
        QVERIFY(!app.find<MyText>(u"emptyText"_s)->isVisible());
        QStringList shown {app.find<MyText>(u"appBarTitle"_s)->text()};
        for (const QString &tab : {u"tab0"_s, u"tab1"_s, u"tab2"_s})
            shown.append(app.find<NotificationTabButton>(tab)->text());
        QCOMPARE(shown, words);
        testsupport::saveScreenshot(
            app.navigator->view(), u"notifications-failed-%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s));

        // Has to come before the click, or the retry would run into the same 500 again.
        failing = false;
        retry->click();
        QTRY_COMPARE_WITH_TIMEOUT(app.find<QListView>(u"notificationList"_s)->model()->rowCount(), 1, 10'000);
        // The lookup has to come back null: once the row is in the list, the failure view is gone
        // from the page and not merely hidden.
        QVERIFY(!app.find<QWidget>(u"notificationsLoadFailure"_s));
    }

    // The manager's demo inbox: scrolling near the end asks for one page; the tabs, with screenshots.
    void inboxPagesAndTabs_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    // The steps build on each other: two pages are loaded on the first tab, the unread tab then
    // filters them, a tap takes one card out, and the system tab comes last.
    void inboxPagesAndTabs()
    {
        QFETCH(bool, kurdish);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.api.signInAs(*_server, "org_admin");
        // Cleared after signing in and before the push, so the page counts below cover everything
        // the inbox asks for from its first load on.
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/notifications"_s);
        auto *c = platform::ControllerRegistry::instance().find<NotificationsController>();
        auto *list = app.find<QListView>(u"notificationList"_s);
        QAbstractItemModelTester tester(list->model());
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 25, 10'000);
        QTRY_VERIFY(!c->loading.peek());
        testsupport::saveScreenshot(app.navigator->view(), u"notifications-all-%1.png"_s.arg(lang));
        QScrollBar *bar = list->verticalScrollBar();
        // The positions below are counted back from the end, so the list must be longer than the
        // load-more distance; otherwise they would be cut off at 0.
        QVERIFY(bar->maximum() > NotificationsPage::kLoadMoreDistance);
        // 40 short of the threshold: the distance left to the end is kLoadMoreDistance + 40. The
        // wait gives an unwanted request time to reach the server before the count.
        bar->setValue(bar->maximum() - NotificationsPage::kLoadMoreDistance - 40);
        QTest::qWait(50);
        QCOMPARE(countPages(*_server, "2"), std::size_t(0));
        // Now kLoadMoreDistance - 10 is left, which is inside the threshold. `loadingMore` must be
        // set within the setValue() call itself, as no event loop runs before the check.
        bar->setValue(bar->maximum() - NotificationsPage::kLoadMoreDistance + 10);
        QVERIFY(c->loadingMore.peek());
        // Two more moves near the end while the page is still on its way. They must not ask again,
        // which the count of one request for page 2 confirms below.
        bar->setValue(bar->maximum());
        bar->setValue(bar->maximum() - 5);
        QTRY_COMPARE_WITH_TIMEOUT(c->rows.peek().size(), 50, 10'000);
        QTRY_VERIFY(!c->loadingMore.peek());
        QCOMPARE(countPages(*_server, "2"), std::size_t(1));
        QCOMPARE(list->model()->rowCount(), 50);

        // The unread tab fetches on while it shows nothing; its look changes over 180 ms.
        auto *unread = app.find<NotificationTabButton>(u"tab1"_s);
        QTest::mouseClick(unread, Qt::LeftButton);
        // Read straight after the click, while the change is still running; a fill that jumped to
        // its end value would fail here.
        QVERIFY(unread->fill() < 1.0);
        QTRY_COMPARE(unread->fill(), 1.0);
        QCOMPARE(app.find<NotificationTabButton>(u"tab0"_s)->fill(), 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 0, 10'000);
        QTRY_VERIFY(!c->loadingMore.peek() && !c->loading.peek());
        // The wait for at least one row above matters here: over an empty list this loop would
        // check nothing.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            QVERIFY(list->model()
                        ->index(row, 0)
                        .data(NotificationListModel::ItemRole)
                        .value<NotificationUiItem>()
                        .isUnread);
        testsupport::saveScreenshot(app.navigator->view(), u"notifications-unread-%1.png"_s.arg(lang));
        // A tap marks the card read.
        const QString first = list->model()->index(0, 0).data(NotificationListModel::IdRole).toString();
        _server->clearRecordedRequests();
        // Taken once both loads have ended, so that the one row missing afterwards can only come
        // from the tap and not from a page arriving in between.
        const int before = list->model()->rowCount();
        QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(
            _server->lastRequest("POST", "/notifications/" + first.toStdString() + "/read"), 10'000);
        QTRY_VERIFY(list->model()->index(0, 0).data(NotificationListModel::IdRole).toString() != first);
        // The read card leaves the tab on its own; the list is not reset.
        QCOMPARE(list->model()->rowCount(), before - 1);
        QCOMPARE(resets.count(), 0);

        QTest::mouseClick(app.find<NotificationTabButton>(u"tab2"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 0, 10'000);
        // Lets the tab finish its change, with 50 ms to spare, so that the screenshot shows the
        // final look.
        QTest::qWait(NotificationTabButton::kChangeMs + 50);
        testsupport::saveScreenshot(app.navigator->view(), u"notifications-system-%1.png"_s.arg(lang));
    }

    // From the keyboard: the arrow keys move the marked card, and Enter marks it read as a tap does.
    void enterMarksTheMarkedCardRead()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(u"/notifications"_s);
        auto *c = platform::ControllerRegistry::instance().find<NotificationsController>();
        auto *list = app.find<QListView>(u"notificationList"_s);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 2 && !c->loading.peek(), 10'000);
        // Unread cards only: a read one asks nothing.
        QTest::mouseClick(app.find<NotificationTabButton>(u"tab1"_s), Qt::LeftButton);
        // More than two rows, because the test goes on to use row 1. The wait above has already
        // seen the first load end, so a quiet `loading` here is not just a load that has yet to
        // start.
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 2 && !c->loading.peek() && !c->loadingMore.peek(), 10'000);
        auto *keys = list->findChild<KeyboardRows *>();
        QVERIFY(keys);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        // One press of Down lands on row 1, so taking the focus must already have made row 0 the
        // current one.
        QCOMPARE(list->currentIndex().row(), 1);
        QTRY_COMPARE(keys->markedRect(), list->visualRect(list->model()->index(1, 0)));
        // Read before Enter is pressed: a card marked read leaves the unread tab, and row 1 would
        // then be a different card.
        const QString second = list->model()->index(1, 0).data(NotificationListModel::IdRole).toString();
        _server->clearRecordedRequests();
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            _server->lastRequest("POST", "/notifications/" + second.toStdString() + "/read"), 10'000);
    }

    // Switching the language while the inbox is open relabels it in place: the rows, the chosen tab and the
    // scroll position stay, and nothing is fetched again.
    void languageSwitchRelabelsInPlace()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(u"/notifications"_s);
        auto *c = platform::ControllerRegistry::instance().find<NotificationsController>();
        auto *list = app.find<QListView>(u"notificationList"_s);
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 25, 10'000);
        QTRY_VERIFY(!c->loading.peek());
        QTest::mouseClick(app.find<NotificationTabButton>(u"tab2"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 0, 10'000);
        QTRY_VERIFY(!c->loadingMore.peek() && !c->loading.peek());
        QTest::mouseClick(app.find<NotificationTabButton>(u"tab0"_s), Qt::LeftButton);
        // The detour through the system tab is what brings in more than the first page: the first
        // tab showed 25 rows before it and must show more now.
        QTRY_VERIFY(list->model()->rowCount() > 25);
        QScrollBar *bar = list->verticalScrollBar();
        bar->setValue(bar->maximum() / 3);
        const int scrolled = bar->value();
        // At 0 the check at the end would prove nothing, since a list that lost its place would
        // also stand at 0.
        QVERIFY(scrolled > 0);
        // A page the scroll asked for lands first: the switch lets the event loop run while the choice is written.
        QTRY_VERIFY(!c->loadingMore.peek() && !c->loading.peek());
        const int rows = list->model()->rowCount();
        const QString firstId = list->model()->index(0, 0).data(NotificationListModel::IdRole).toString();
        QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
        _server->clearRecordedRequests();

        awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));

        // Only this first label is waited for; once it has changed, the rest must be relabelled as
        // well. The tabs are looked up by name again because the switch may have replaced the
        // buttons.
        QTRY_COMPARE(app.find<NotificationTabButton>(u"tab1"_s)->text(), u"نەخوێندراو"_s);
        QCOMPARE(app.find<NotificationTabButton>(u"tab0"_s)->text(), u"هەموو"_s);
        QCOMPARE(app.find<NotificationTabButton>(u"tab0"_s)->fill(), 1.0);
        QCOMPARE(app.find<NotificationTabButton>(u"tab2"_s)->fill(), 0.0);
        bool titled = false;
        for (const MyText *text : app.navigator->currentPage()->findChildren<MyText *>())
            titled = titled || text->text() == u"ئاگادارکردنەوەکان"_s;
        QVERIFY(titled);
        QCOMPARE(app.find<MyText>(u"emptyText"_s)->text(), u"هیچ ئاگادارکردنەوەیەک لەم بەشەدا نییە"_s);
        QVERIFY(!app.find<MyText>(u"emptyText"_s)->isVisible());
        // The same pointer as before the switch: the view itself is kept, and with it the scroll
        // position, instead of a new one being filled.
        QCOMPARE(app.find<QListView>(u"notificationList"_s), list);
        QCOMPARE(list->model()->rowCount(), rows);
        QCOMPARE(list->model()->index(0, 0).data(NotificationListModel::IdRole).toString(), firstId);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(countPages(*_server, "1"), std::size_t(0));
        testsupport::saveScreenshot(app.navigator->view(), u"notifications-relabelled-ckb.png"_s);
        // The new tabs still switch the filter.
        QTest::mouseClick(app.find<NotificationTabButton>(u"tab1"_s), Qt::LeftButton);
        QTRY_COMPARE(c->tabIndex.peek(), int(NotificationsController::kTabUnread));
    }
};

// The moc file is included at the end because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(NotificationsPageTest)
#include "tst_notifications_page.moc"
