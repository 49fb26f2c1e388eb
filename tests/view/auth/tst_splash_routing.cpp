/*
 * Checks where the splash page sends a user once its two seconds are over, and what it shows until
 * then. The setup signs in once per role and learns the server's branch ids. Each routing row then
 * puts a session, an onboarding flag and a branch cache into the default box, pushes the splash
 * and steps a manual clock to the moment of decision. The route, its argument, the recorded
 * requests and the cache left behind are compared with the row. The second test reads the texts
 * and the progress bar on the same clock.
 */
#include "controller/auth/auth_post_login.h"
#include "core/token_storage.h"
#include "model/branch/branch_cache.h"
#include "model/branches/branch_item.h"
#include "view/auth/splash_page.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "platform/key_value_store.h"
#include "platform/manual_timers.h"

#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace corvantile;
using namespace std::chrono_literals;
using testsupport::DevServerHttp;
using testsupport::WayInFixture;

// The onboarding column needs three states: no flag stored, a stored false and a stored true.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// What the box holds before the splash opens. Own is c1 and c3 active with c2 inactive, kept for
// the signed-in user; OwnNoneActive is n1 and n2, both inactive; Foreign is the list of Own under
// another user's id; None writes neither list, last id nor owner.
enum class Cache { None, Own, OwnNoneActive, Foreign };
enum class Server { Up, Unreachable };

BranchItem branch(const QString &id, bool active)
{
    BranchItem item;
    item.id = id;
    item.name = u"فرع "_s + id;
    item.active = active;
    return item;
}

// Listening without a port number makes the system pick a free one. Closing the probe leaves
// nobody listening there, so a request to the URL fails. The port is read before close(), after
// which serverPort() is 0.
QString unusedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1"_s.arg(port);
}

} // namespace

Q_DECLARE_METATYPE(Cache)
Q_DECLARE_METATYPE(Server)

// Where the splash sends a user after its wait, by onboarding flag, session, role and branch cache.
class SplashRoutingTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Token by role name, filled once so that the rows need no sign-in request of their own.
    QHash<QString, std::string> _tokens;
    QString _firstActiveServerBranch;
    // Every id the server listed, in its order and with inactive branches included; a cache filled
    // from the server must match it exactly.
    QStringList _serverBranchIds;

private Q_SLOTS:
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        const DevServerHttp http(*_server);
        for (const char *role : {"org_admin", "branch_admin", "employee", "app_admin"})
            _tokens.insert(QString::fromLatin1(role), http.signInAs(role));
        const auto listed = http.get("/branches?page=1&limit=100", _tokens.value(u"org_admin"_s));
        QCOMPARE(listed.status, 200);
        for (const auto &item : listed.json["items"]) {
            const QString id = QString::fromStdString(item["id"].get<std::string>());
            _serverBranchIds.append(id);
            // A branch without the is_active field counts as inactive.
            if (_firstActiveServerBranch.isEmpty() && item.value("is_active", false))
                _firstActiveServerBranch = id;
        }
        QVERIFY(!_firstActiveServerBranch.isEmpty());
    }

    void decidesAfterTheWait_data()
    {
        QTest::addColumn<QString>("role"); // "" for no session
        QTest::addColumn<QString>("token"); // replaces the stored token when not empty
        QTest::addColumn<std::optional<bool>>("seenOnboarding");
        QTest::addColumn<Cache>("cache");
        QTest::addColumn<QString>("lastBranchId");
        QTest::addColumn<Server>("server");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("branchId"); // "<server>": the first active branch the server lists
        QTest::addColumn<bool>("asksServer");

        // The rows follow the precedence of the decision: the onboarding flag comes before the
        // session, the session before the role, and the role before the branch cache. The first
        // row shows it, with a valid session and an own cache that still end at the onboarding.
        const std::optional<bool> seen = true;
        QTest::newRow("a session without the onboarding flag goes to the onboarding")
            << u"org_admin"_s << QString() << std::optional<bool>() << Cache::Own << u"c1"_s << Server::Up
            << u"/onboarding"_s << QString() << false;
        QTest::newRow("an onboarding flag of false goes to the onboarding")
            << QString() << QString() << std::optional<bool>(false) << Cache::None << QString() << Server::Up
            << u"/onboarding"_s << QString() << false;
        QTest::newRow("no token goes to sign-in") << QString() << QString() << seen << Cache::Own << u"c1"_s
                                                  << Server::Up << u"/login"_s << QString() << false;
        QTest::newRow("a token of blanks is no session") << u"org_admin"_s << u"   "_s << seen << Cache::Own << u"c1"_s
                                                         << Server::Up << u"/login"_s << QString() << false;
        QTest::newRow("employee goes home without the branch cache")
            << u"employee"_s << QString() << seen << Cache::Own << u"c1"_s << Server::Up << u"/employee/home"_s
            << QString() << false;
        // The last id is stored as " c2 " and must match c2, so blanks around it do not count. c2
        // is inactive, which shows that a remembered branch wins over an active one.
        QTest::newRow("manager opens the cached last branch even when inactive")
            << u"org_admin"_s << QString() << seen << Cache::Own << u" c2 "_s << Server::Up << u"/branch/home"_s
            << u"c2"_s << false;
        QTest::newRow("manager with an unknown last id opens the first active cached branch")
            << u"org_admin"_s << QString() << seen << Cache::Own << u"zz"_s << Server::Up << u"/branch/home"_s
            << u"c1"_s << false;
        QTest::newRow("manager with no active cached branch and an unknown last id opens the first cached one")
            << u"org_admin"_s << QString() << seen << Cache::OwnNoneActive << u"zz"_s << Server::Up << u"/branch/home"_s
            << u"n1"_s << false;
        QTest::newRow("manager without a cache opens the server's first active branch")
            << u"org_admin"_s << QString() << seen << Cache::None << QString() << Server::Up << u"/branch/home"_s
            << u"<server>"_s << true;
        // c2 does exist in the cached list, so only the differing owner key can turn the splash
        // away from it.
        QTest::newRow("manager never uses another user's cached list")
            << u"org_admin"_s << QString() << seen << Cache::Foreign << u"c2"_s << Server::Up << u"/branch/home"_s
            << u"<server>"_s << true;
        QTest::newRow("manager whose branch list fails goes to the branch list")
            << u"org_admin"_s << QString() << seen << Cache::None << QString() << Server::Unreachable << u"/branches"_s
            << QString() << false;
        QTest::newRow("branch administrator opens the cached branch")
            << u"branch_admin"_s << QString() << seen << Cache::Own << u"c2"_s << Server::Up << u"/branch/home"_s
            << u"c2"_s << false;
        // The same state as the org_admin row without a cache, but this role must not ask the
        // server for the list.
        QTest::newRow("branch administrator without a cache goes to the branch list without a request")
            << u"branch_admin"_s << QString() << seen << Cache::None << QString() << Server::Up << u"/branches"_s
            << QString() << false;
        QTest::newRow("branch administrator with another user's cache goes to the branch list")
            << u"branch_admin"_s << QString() << seen << Cache::Foreign << u"c1"_s << Server::Up << u"/branches"_s
            << QString() << false;
        QTest::newRow("application administrator goes to the branch list")
            << u"app_admin"_s << QString() << seen << Cache::Own << u"c1"_s << Server::Up << u"/branches"_s << QString()
            << false;
    }

    void decidesAfterTheWait()
    {
        QFETCH(QString, role);
        QFETCH(QString, token);
        QFETCH(std::optional<bool>, seenOnboarding);
        QFETCH(Cache, cache);
        QFETCH(QString, lastBranchId);
        QFETCH(Server, server);
        QFETCH(QString, route);
        QFETCH(QString, branchId);
        QFETCH(bool, asksServer);

        // Stands before the app so that the splash's wait runs on the manual clock from its start
        // and the clock outlives the page.
        platform::ManualTimers time;
        WayInFixture app(server == Server::Up ? _server->baseUrl() : unusedPortUrl());
        auto &box = platform::KeyValueStore::defaultBox();
        if (!role.isEmpty()) {
            const std::string stored = _tokens.value(role);
            // Waits for the save to finish, since the owner key below is copied from the user id
            // that the session leaves in the box.
            QCoro::waitFor(TokenStorage::saveSession(
                token.isEmpty() ? QString::fromStdString(stored) : token, u"user@example.iq"_s, role));
            if (!token.isEmpty()) // a blank token carries no claims: keep the user id the cache was kept for
                box.putString(TokenStorage::kUserIdKey, u"someone"_s);
        }
        // An empty optional writes nothing, which keeps a missing flag apart from a stored false.
        if (seenOnboarding)
            box.putBool(AuthPostLogin::kHasSeenOnboardingKey, *seenOnboarding);
        if (cache != Cache::None) {
            if (cache == Cache::OwnNoneActive)
                BranchCache::save({branch(u"n1"_s, false), branch(u"n2"_s, false)});
            else
                BranchCache::save({branch(u"c1"_s, true), branch(u"c2"_s, false), branch(u"c3"_s, true)});
            box.putString(AuthPostLogin::kLastBranchIdKey, lastBranchId);
            // Without a session there is no user id, so the owner becomes an empty string, as in
            // the row "no token goes to sign-in".
            box.putString(AuthPostLogin::kBranchCacheOwnerKey,
                cache != Cache::Foreign ? box.getString(TokenStorage::kUserIdKey).value_or(QString())
                                        : u"another-user"_s);
        }
        const std::optional<QString> cacheBefore = box.getString(BranchCache::kKey);
        // Drops what the setup and earlier rows asked, so the log starts at this splash.
        _server->clearRecordedRequests();

        // What the splash asked: the requests up to the arrival, without the profile load the arriving page starts.
        std::optional<size_t> askedBeforeArrival;
        // Notes the count the first time the expected route is on top; later stack changes leave
        // it alone.
        connect(app.navigator.get(), &platform::Navigator::stackChanged, this, [&] {
            if (!askedBeforeArrival && app.navigator->currentRoute() == route)
                askedBeforeArrival = _server->recordedRequests().size();
        });
        (void)app.navigator->push(u"/splash"_s);
        QVERIFY(qobject_cast<SplashPage *>(app.page()));
        // One millisecond short of the two seconds nothing may have moved. Running the events
        // gives a navigation that came too early the chance to show.
        time.advance(1999ms);
        QCoreApplication::processEvents();
        QCOMPARE(app.navigator->currentRoute(), u"/splash"_s);
        time.advance(1ms);
        // Polls because a branch request takes real time, which the manual clock does not drive.
        QTRY_COMPARE(app.navigator->currentRoute(), route);
        // The splash must be replaced, not left below the page it leads to.
        QCOMPARE(app.navigator->pageRoutes().size(), 1);

        const auto argument = app.navigator->currentArgument();
        if (branchId.isEmpty()) {
            QVERIFY(argument.metaType() != QMetaType::fromType<BranchItem>());
        } else {
            QCOMPARE(argument.metaType(), QMetaType::fromType<BranchItem>());
            const QString expected = branchId == u"<server>"_s ? _firstActiveServerBranch : branchId;
            QCOMPARE(argument.value<BranchItem>().id, expected);
        }

        auto requests = _server->recordedRequests();
        // Cuts the log at the arrival: with one request noted there and three at the end, only the
        // first is kept. If the route was never noted, the whole log stays.
        requests.resize(askedBeforeArrival.value_or(requests.size()));
        std::erase_if(requests, [](const devserver::RecordedRequest &r) { return r.path == "/auth/me"; });
        QCOMPARE(!requests.empty(), asksServer);
        if (branchId == u"<server>"_s) {
            for (const auto &request : requests)
                QCOMPARE(QString::fromStdString(request.method + " " + request.path), u"GET /branches"_s);
            // Both cache keys now hold what the server listed, kept for this user.
            QStringList cached;
            for (const BranchItem &item : BranchCache::load())
                cached.append(item.id);
            QCOMPARE(cached, _serverBranchIds);
            QCOMPARE(box.getString(AuthPostLogin::kLastBranchIdKey), std::optional(_firstActiveServerBranch));
            QCOMPARE(box.getString(AuthPostLogin::kBranchCacheOwnerKey), box.getString(TokenStorage::kUserIdKey));
        } else {
            // A decision made without the server's list must leave the cache as it was, and a
            // missing one missing.
            QCOMPARE(box.getString(BranchCache::kKey), cacheBefore);
        }
    }

    void showsTheBrandAndFillsTheBarOverTheWait_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tagline");
        QTest::addColumn<QString>("wait");
        QTest::newRow("ar") << QLocale(QLocale::Arabic) << u"إدارة، كفاءة، نجاح"_s << u"انتظر من فضلك"_s;
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish) << u"بەڕێوەبەرایەتی، کاریگەرێتی، سەرکەوتن"_s
                             << u"تکایە چاوەڕێ بکە"_s;
    }
    void showsTheBrandAndFillsTheBarOverTheWait()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, tagline);
        QFETCH(QString, wait);
        // The clock is in place before the page, so the progress below depends on the advances
        // alone.
        platform::ManualTimers time;
        WayInFixture app(_server->baseUrl(), locale);
        (void)app.navigator->push(u"/splash"_s);
        auto *splash = qobject_cast<SplashPage *>(app.page());
        QVERIFY(splash);
        QCOMPARE(app.find<MyText>(u"splashTagline"_s)->text(), tagline);
        QCOMPARE(app.find<MyText>(u"splashWaitText"_s)->text(), wait);
        QCOMPARE(app.find<MyText>(u"splashVersion"_s)->text(), u"V 2.0.1"_s);
        QCOMPARE(splash->progress(), 0.0);
        time.advance(1000ms);
        // 1000 of 2000 ms is half the bar. Values within 0.03 of 0.5 pass here, while the start
        // and the end must be exact.
        QVERIFY(qAbs(splash->progress() - 0.5) < 0.03);
        QCoreApplication::processEvents();
        // The row's tag is part of the name, so the two languages give splash_ar.png and
        // splash_ckb.png and do not overwrite each other.
        testsupport::saveScreenshot(
            app.navigator->view(), u"splash_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
        time.advance(1000ms);
        // Read straight after the advance, before the event loop runs again and the splash can
        // give way to the next page.
        QCOMPARE(splash->progress(), 1.0);
    }
};

QTEST_MAIN(SplashRoutingTest)
#include "tst_splash_routing.moc"
