/*
 * Checks the notification inbox: how a row is turned into what is shown, how ages are worded, and
 * how paging, tabs, marking as read and failures behave. Tests on ordinary data use the dev
 * server, while answers it doesn't give come from a scripted peer whose responder builds pages by
 * number. Creating NotificationsController starts its first load when a session exists, so tests
 * wait until that load has settled before they act. Requests are counted as well as rows, because
 * much of the behaviour lies in what must not be asked. cleanup() clears the controllers before
 * the environment they send through.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/notifications/notifications_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/token_storage.h"
#include "service_layer/branches_api_service.h"

#include "platform/clock.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/machine_zones.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// Lets the enum be stored in a QVariant, which the test table needs to hold it as a column. The
// macro belongs outside any namespace, so the type is written with its full name.
Q_DECLARE_METATYPE(corvantile::NotificationKind)

namespace {

// One page of rows "<prefix>1".."<prefix>n"; pages < 0 leaves "pages" out.
QByteArray page(const QStringList &ids, qint64 number, qint64 pages, bool read = true, bool system = false)
{
    // A row for everyone has a null recipient, while a personal one names a user; this is the only
    // difference that the system flag makes.
    QStringList items;
    for (const QString &id : ids)
        items.append(u"{\"id\":\"%1\",\"title\":\"t %1\",\"body\":\"b\",\"recipient_user_id\":%2,\"is_read\":%3,"
                     "\"created_at\":\"2026-05-13T06:00:00Z\"}"_s.arg(
                         id, system ? u"null"_s : u"\"u1\""_s, read ? u"true"_s : u"false"_s));
    QString body = u"{\"items\":[%1],\"page\":%2"_s.arg(items.join(u','), QString::number(number));
    // Page numbers and the page count are separate, so an answer can leave the count out or give a
    // count of 0 that contradicts its rows.
    if (pages >= 0)
        body += u",\"pages\":%1"_s.arg(pages);
    return (body + u"}"_s).toUtf8();
}

// Both ends are included: ids("a", 1, 3) gives a1, a2, a3.
QStringList ids(const QString &prefix, int from, int to)
{
    QStringList all;
    for (int i = from; i <= to; ++i)
        all.append(prefix + QString::number(i));
    return all;
}

qint64 pageOf(const testsupport::ScriptedHttpPeer::Request &request)
{
    // A request without a page number gives 0, so the responders deal with the unread count before
    // they look at the page.
    return QUrlQuery(QUrl(QString::fromUtf8(request.target)).query()).queryItemValue(u"page"_s).toLongLong();
}

QStringList rowIds(const NotificationsController &c)
{
    QStringList all;
    for (const NotificationUiItem &row : c.rows.peek())
        all.append(row.id);
    return all;
}

int listRequests(const testsupport::ScriptedHttpPeer &peer)
{
    int count = 0;
    for (const auto &request : peer.requests())
        count += request.target.startsWith("/notifications?") ? 1 : 0;
    return count;
}

std::size_t countListRequests(const testsupport::DevServerFixture &server)
{
    std::size_t count = 0;
    for (const devserver::RecordedRequest &request : server.recordedRequests())
        count += request.method == "GET" && request.path == "/notifications" ? 1 : 0;
    return count;
}

} // namespace

class NotificationsControllerTest final : public testsupport::StandInTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Without recorded requests the counts in the tab test would stay at 0.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    void init()
    {
        // Put in anew for each test, since cleanup() clears the controllers.
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
    }
    void cleanup()
    {
        testsupport::TestClock::reset();
        // The controllers go while the environment still exists, since their requests run through
        // it.
        clearControllers();
        _env.reset();
    }

    void bodyAndLook_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("shownBody");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<NotificationKind>("kind");
        // 160 units is the longest body shown whole; 161 is the first that is cut.
        const QString x160(160, u'x');
        const QString x161(161, u'x');
        // An emoji (two units) that would be split by a cut after 157 units.
        const QString pair = QString(156, u'x') + u"😀"_s + QString(10, u'y');
        QTest::newRow("160 units stay") << u"t"_s << x160 << false << x160 << u"bell"_s << QColor(0x21, 0x85, 0xD5)
                                        << NotificationKind::plain;
        // The result is 157 units plus three dots, which is 160 again, so a cut body is no longer
        // than the longest uncut one.
        QTest::newRow("161 units become 157 and dots")
            << u"t"_s << x161 << false << QString(157, u'x') + u"..."_s << u"bell"_s << QColor(0x21, 0x85, 0xD5)
            << NotificationKind::plain;
        // The emoji takes units 157 and 158, so a cut after 157 would leave half of it. The cut
        // moves back to 156, and the shown text has 159 units with its dots.
        QTest::newRow("a surrogate pair at the cut goes whole")
            << u"t"_s << pair << false << QString(156, u'x') + u"..."_s << u"bell"_s << QColor(0x21, 0x85, 0xD5)
            << NotificationKind::plain;
        QTest::newRow("an error title is red")
            << u"خطأ في المزامنة"_s << QString() << false << QString() << u"error_outline"_s << QColor(0xC6, 0x28, 0x28)
            << NotificationKind::alert;
        QTest::newRow("a management alert is red")
            << u"تنبيه من الإدارة"_s << u"b"_s << false << u"b"_s << u"error_outline"_s << QColor(0xC6, 0x28, 0x28)
            << NotificationKind::alert;
        // The title holds both the alert word and the error word of the rows above, yet the
        // missing recipient decides first.
        QTest::newRow("to everyone stays orange whatever the title")
            << u"تنبيه: خطأ"_s << u"b"_s << true << u"b"_s << u"megaphone"_s << QColor(0xE6, 0x51, 0x00)
            << NotificationKind::toEveryone;
    }
    void bodyAndLook()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(bool, system);
        QFETCH(QString, shownBody);
        QFETCH(QString, icon);
        QFETCH(QColor, foreground);
        QFETCH(NotificationKind, kind);
        NotificationListRow row;
        row.id = u"1"_s;
        row.title = title;
        row.body = body;
        // Leaving the recipient unset is what makes the row one for everyone.
        if (!system)
            row.recipientUserId = u"u1"_s;
        row.createdAt = platform::Clock::nowUtc();
        // _mapRow() is static, so a row can be mapped without a controller or a request.
        const NotificationUiItem item = NotificationsController::_mapRow(row);
        QCOMPARE(item.body, shownBody);
        QCOMPARE(item.icon, icon);
        QCOMPARE(item.foreground, foreground);
        QCOMPARE(item.kind, kind);
        QCOMPARE(item.sentToEveryone, system);
        QVERIFY(item.isUnread);
        // copyWith() without arguments gives the copy marked as read; the check after it makes
        // sure the text came along.
        QVERIFY(!item.copyWith().isUnread);
        QCOMPARE(item.copyWith().body, item.body);
    }

    void timeAgo_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("baghdad");
        QTest::addColumn<QString>("saoPaulo");
        // An age given in minutes, hours or days doesn't depend on the time zone, so both zones
        // expect the same text.
        const auto same = [](const char *name, qint64 seconds, const QString &text) {
            QTest::newRow(name) << seconds << text << text;
        };
        same("59 s is now", 59, u"الآن"_s);
        // Ages are cut down and not rounded: 3599 seconds are still 59 minutes, and one second
        // more makes an hour.
        same("59 min 59 s", 59 * 60 + 59, u"منذ 59 دقيقة"_s);
        same("60 min", 3600, u"منذ 1 ساعة"_s);
        same("23 h 59 min", 23 * 3600 + 59 * 60, u"منذ 23 ساعة"_s);
        same("24 h", 24 * 3600, u"منذ 1 يوم"_s);
        // 7 days and 23 hours is the last step before the wording changes to a date at 8 days.
        same("7 d 23 h", 7 * 86400 + 23 * 3600, u"منذ 7 يوم"_s);
        // A time ahead of the clock, as a server slightly in front would give, reads as now and
        // not as a negative age.
        same("in the future", -3600, u"الآن"_s);
        // 8 days before Wednesday 13 May 2026 07:00 UTC, on the device's clock.
        QTest::newRow("8 days gives the date")
            << qint64(8 * 86400) << u"2026/05/05 · 10:00\u202Fص"_s << u"2026/05/05 · 4:00\u202Fص"_s;
    }
    void timeAgo()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, baghdad);
        QFETCH(QString, saoPaulo);
        // The zone belongs to the whole process, so the earlier value is kept and set again after
        // the loop.
        const QByteArray original = qgetenv("TZ");
        for (const auto &[zone, expected] :
            {std::pair {QByteArray("Asia/Baghdad"), baghdad}, std::pair {QByteArray("America/Sao_Paulo"), saoPaulo}}) {
            testsupport::useMachineZone(zone);
            // The age is counted back from workingMorning(), so the expected texts hold only while
            // the clock reads that moment.
            const QDateTime created = testsupport::workingMorning().addSecs(-secondsAgo);
            QCOMPARE(NotificationsController::_timeAgoAr(created), expected);
        }
        testsupport::useMachineZone(original);
    }

    // The manager's demo inbox: the first two pages are read, so the unread and system tabs fetch on.
    void tabsFetchOnAndReadRowsSendNothing()
    {
        testsupport::ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        // Clears what signing in has sent, so the counts below start from the controller's own
        // first request.
        _server->clearRecordedRequests();
        auto *c = platform::ControllerRegistry::instance().put(std::make_unique<NotificationsController>());
        QTRY_COMPARE_WITH_TIMEOUT(c->rows.peek().size(), 25, 10'000);
        QTRY_VERIFY(!c->loading.peek());
        // The first load asks for a single page, although none of its 25 rows is unread.
        QCOMPARE(countListRequests(*_server), std::size_t(1));
        for (const NotificationUiItem &row : c->rows.peek())
            QVERIFY(!row.isUnread);
        // The all tab never fetches on; the unread one does until a row shows.
        awaitTask(c->setFilter(NotificationsController::kTabAll));
        awaitTask(c->setFilter(7));
        // 7 isn't a tab, so the call is ignored and the tab chosen before stays.
        QCOMPARE(c->tabIndex.peek(), NotificationsController::kTabAll);
        awaitTask(c->setFilter(NotificationsController::kTabUnread));
        // One request from the start and two from this tab: page 2 brings nothing unread, page 3
        // does, and the fetching stops there.
        QCOMPARE(countListRequests(*_server), std::size_t(3));
        QVERIFY(!c->filteredItems().isEmpty());
        awaitTask(c->setFilter(NotificationsController::kTabSystem));
        QVERIFY(!c->filteredItems().isEmpty());
        for (const NotificationUiItem &row : c->filteredItems())
            QVERIFY(row.sentToEveryone && row.icon == u"megaphone"_s);
        // Opening a read row asks nothing.
        _server->clearRecordedRequests();
        // The blanks around the id are trimmed, so the row is found, and being read already it
        // needs no request. A blank id on the next line is dropped as well.
        awaitTask(c->markAsRead(u" "_s + c->rows.peek().first().id + u" "_s));
        awaitTask(c->markAsRead(u"  "_s));
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    // Marking read: the row in place, and the server's count handed to both homes that are open.
    void markingReadUpdatesBothHomes()
    {
        testsupport::ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const QString mainId = QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId());
        const BranchesListResult branches = awaitTask(BranchesApiService().fetchAllBranches());
        BranchItem main;
        for (const BranchItem &b : branches.items) {
            if (b.id == mainId)
                main = b;
        }
        auto &registry = platform::ControllerRegistry::instance();
        auto *branchHome = registry.put(std::make_unique<BranchHomeController>(main));
        // Start-up goes on in the event loop after put() returns, so a spy attached here still
        // sees the signal.
        QSignalSpy started(branchHome, &BranchHomeController::startupFinished);
        QVERIFY(started.wait(10'000));
        auto *employeeHome = registry.put(std::make_unique<EmployeeHomeController>());
        // The home's own first read of the count must not land after the mark below.
        QTRY_VERIFY_WITH_TIMEOUT(employeeHome->notificationsLoaded.peek(), 10'000);
        // Both homes get values that can't be mistaken for a result; -5 in particular is no
        // possible count.
        branchHome->hasUnreadNotifications.set(false);
        employeeHome->unreadNotificationsCount.set(-5);
        auto *c = registry.put(std::make_unique<NotificationsController>());
        QTRY_VERIFY_WITH_TIMEOUT(!c->rows.peek().isEmpty() && !c->loading.peek(), 10'000);
        awaitTask(c->setFilter(NotificationsController::kTabUnread));
        const NotificationUiItem target = c->filteredItems().first();
        // The position is looked up in the full list and not in the unread tab, since the row
        // leaves that tab once it is read.
        const qsizetype position = rowIds(*c).indexOf(target.id);
        const qint64 before = awaitTask(NotificationsApiService().fetchUnreadNotificationsCount());
        // At least one other notification has to stay unread, or the branch home's flag would
        // rightly be off at the end.
        QVERIFY(before > 1);
        // Set back once more right before the mark, so that the flag checked at the end can only
        // have been raised after this point.
        branchHome->hasUnreadNotifications.set(false);
        awaitTask(c->markAsRead(target.id));
        QCOMPARE(rowIds(*c).indexOf(target.id), position);
        QVERIFY(!c->rows.peek().at(position).isUnread);
        // The employee home gets the new total, one less than before, in place of the -5.
        QCOMPARE(employeeHome->unreadNotificationsCount.peek(), int(before - 1));
        QVERIFY(employeeHome->notificationsLoaded.peek());
        QVERIFY(branchHome->hasUnreadNotifications.peek());
    }

    void noTokenNoRequest()
    {
        testsupport::ScriptedHttpPeer peer;
        testsupport::ApiTestEnvironment env(peer.baseUrl());
        auto *c = platform::ControllerRegistry::instance().put(std::make_unique<NotificationsController>());
        // Gives the start-up time to run to its end, so a request sent by mistake would be visible
        // before the count is checked.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        awaitTask(c->reloadFromApi());
        QCOMPARE(peer.requests().size(), 0);
        QVERIFY(c->rows.peek().isEmpty());
        QVERIFY(!c->loading.peek());
    }

    // Answers the stand-in never gives: no "pages" or 0, duplicates, an endless inbox, failures.
    void pageCountFallback()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            // Page 1 has three rows and no page count, page 2 three rows and a count of 0, and
            // later pages are empty.
            const qint64 number = pageOf(request);
            if (number == 1)
                return testsupport::jsonAnswer(200, page(ids(u"a"_s, 1, 3), 1, -1));
            if (number == 2)
                return testsupport::jsonAnswer(200, page(ids(u"b"_s, 1, 3), 2, 0));
            return testsupport::jsonAnswer(200, page({}, number, 0));
        });
        NotificationsController *c = _signedIn(peer);
        QTRY_VERIFY_WITH_TIMEOUT(!c->rows.peek().isEmpty() && !c->loading.peek(), 10'000);
        // Without a usable page count, a page with rows is taken to mean that more may follow.
        QVERIFY(c->hasMore.peek());
        awaitTask(c->loadMoreIfNeeded());
        QCOMPARE(c->rows.peek().size(), 6);
        QVERIFY(c->hasMore.peek());
        awaitTask(c->loadMoreIfNeeded());
        // The empty page 3 ends the paging; the count of 0 on page 2 didn't, since that page had
        // rows.
        QVERIFY(!c->hasMore.peek());
        awaitTask(c->loadMoreIfNeeded());
        // Four loads were asked for but three requests went out: the last call stops at hasMore.
        QCOMPARE(listRequests(peer), 3);
    }

    void duplicatesAcrossPagesDropped()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            if (pageOf(request) == 1)
                return testsupport::jsonAnswer(200, page({u"1"_s, u"2"_s, u"2"_s}, 1, 2));
            return testsupport::jsonAnswer(200, page({u"2"_s, u"3"_s, u"1"_s, u"3"_s}, 2, 2));
        });
        NotificationsController *c = _signedIn(peer);
        QTRY_VERIFY_WITH_TIMEOUT(!c->rows.peek().isEmpty() && !c->loading.peek(), 10'000);
        awaitTask(c->loadMoreIfNeeded());
        // Page 2 loses its 2 and 1 because they are already held, but both of its 3s stay. New
        // rows are compared with the held ones and not with each other, and likewise the double 2
        // within page 1 stays.
        QCOMPARE(rowIds(*c), (QStringList {u"1"_s, u"2"_s, u"2"_s, u"3"_s, u"3"_s}));
        QVERIFY(!c->hasMore.peek());
    }

    void fillStopsAfterTwentyPages()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            const qint64 number = pageOf(request);
            // Each page has one personal row and claims 1000 pages, so the system tab would find
            // nothing however long it went on.
            return testsupport::jsonAnswer(200, page({u"r%1"_s.arg(number)}, number, 1000));
        });
        NotificationsController *c = _signedIn(peer);
        QTRY_VERIFY_WITH_TIMEOUT(!c->rows.peek().isEmpty() && !c->loading.peek(), 10'000);
        awaitTask(c->setFilter(NotificationsController::kTabSystem));
        // The first load plus the limit on filling. Without that limit a tab with no matching rows
        // would walk through the whole inbox.
        QCOMPARE(listRequests(peer), 1 + NotificationsController::kMaxFillPages);
        QVERIFY(c->filteredItems().isEmpty());
        // Stopping at the limit isn't the end of the list, so further pages can still be asked
        // for.
        QVERIFY(c->hasMore.peek());
    }

    void failuresShowOnlyWhenNothingIsHeld()
    {
        testsupport::ScriptedHttpPeer peer;
        // Captured by reference, so the test can switch the peer between failing and answering
        // while it runs. Marking as read fails in either state.
        bool fail = true;
        peer.setResponder([&fail](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":3}");
            if (request.method == "POST" || fail)
                return testsupport::jsonAnswer(500, "{\"detail\":\"تعذر\"}");
            return testsupport::jsonAnswer(200, page({u"1"_s}, 1, 1, false));
        });
        // Created before the controller, because the first load fails straight away and its
        // message has to have somewhere to show.
        platform::Navigator navigator;
        NotificationsController *c = _signedIn(peer);
        QTRY_VERIFY_WITH_TIMEOUT(navigator.snackbars().isShowing(), 10'000);
        // The snackbar shows the "detail" text from the server's answer.
        QCOMPARE(navigator.snackbars().current()->message, u"تعذر"_s);
        QVERIFY(!c->loading.peek());
        // Emptied so that the later checks see only messages that come after this point.
        navigator.snackbars().clear();
        fail = false;
        awaitTask(c->reloadFromApi());
        QCOMPARE(rowIds(*c), QStringList {u"1"_s});
        // A failed reload with rows held says nothing and keeps them.
        fail = true;
        awaitTask(c->reloadFromApi());
        QCOMPARE(rowIds(*c), QStringList {u"1"_s});
        QVERIFY(!navigator.snackbars().isShowing());
        // A failed mark leaves the row unread, with the snackbar, and asks no count.
        const int before = static_cast<int>(peer.requests().size());
        awaitTask(c->markAsRead(u"1"_s));
        QVERIFY(c->rows.peek().first().isUnread);
        QTRY_VERIFY(navigator.snackbars().isShowing());
        // One request more, the failed mark itself; a successful one would have been followed by a
        // look at the unread count.
        QCOMPARE(peer.requests().size(), before + 1);
        QCOMPARE(peer.lastRequest().target, QByteArray("/notifications/1/read"));
    }

    // A reload beside a late load-more: the old sequence's page 2 must not land after the new page 1.
    void reloadDropsALateLoadMore()
    {
        testsupport::ScriptedHttpPeer peer;
        // Numbers each answer for page 1, so rows from the first load begin with "new1-" and those
        // from the reload with "new2-".
        int reloads = 0;
        peer.setResponder([&reloads](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/notifications/unread-count"))
                return testsupport::jsonAnswer(200, "{\"count\":0}");
            const qint64 number = pageOf(request);
            if (number == 1)
                return testsupport::jsonAnswer(200, page(ids(u"new%1-"_s.arg(++reloads), 1, 2), 1, 5));
            auto answer = testsupport::jsonAnswer(200, page(ids(u"old2-"_s, 1, 2), number, 5));
            // Holds page 2 back long enough for the reload to finish while it is still under way.
            answer.delayMs = 400;
            return answer;
        });
        NotificationsController *c = _signedIn(peer);
        QTRY_VERIFY_WITH_TIMEOUT(!c->rows.peek().isEmpty() && !c->loading.peek(), 10'000);
        // The task is kept and not awaited yet, so that the reload can overtake it.
        auto more = c->loadMoreIfNeeded();
        QTRY_VERIFY(c->loadingMore.peek());
        awaitTask(c->reloadFromApi());
        QCOMPARE(rowIds(*c), ids(u"new2-"_s, 1, 2));
        // Now the late page 2 arrives. It belongs to the list from before the reload, so its rows
        // are thrown away.
        awaitTask(std::move(more));
        QCOMPARE(rowIds(*c), ids(u"new2-"_s, 1, 2));
        // The dropped answer must still lower the flag, or no further page could be loaded.
        QVERIFY(!c->loadingMore.peek());
        // Paging goes on from the new page 1.
        awaitTask(c->loadMoreIfNeeded());
        // Page 2 is asked for again: the late answer didn't move the page number on to 3.
        QCOMPARE(pageOf(peer.lastRequest()), qint64(2));
    }

private:
    NotificationsController *_signedIn(testsupport::ScriptedHttpPeer &peer)
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(peer.baseUrl());
        // The session is saved before the controller exists, because without a token its first
        // load sends no request.
        awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
        return platform::ControllerRegistry::instance().put(std::make_unique<NotificationsController>());
    }

    // Held by the class and not by _signedIn(), since the environment has to last for the rest of
    // the test.
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
};

// Gives the tests an application object and event loop, which the network replies and the waiting
// checks need.
QTEST_MAIN(NotificationsControllerTest)
#include "tst_notifications_controller.moc"
