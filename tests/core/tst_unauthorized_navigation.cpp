/*
 * Pushes pages onto a real navigator, stores a session, and lets a scripted HTTP peer refuse one
 * authorised request, to see what becomes of the page stack and the stored token. ApiConfig keeps
 * its base URL and hooks in static state, so init() sets them up and cleanup() empties them around
 * each data row. A 401 must leave the sign-in page alone on the stack; a 403 must change nothing.
 */
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "core/unauthorized_navigation.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "support/await_task.h"
#include "support/scripted_http_peer.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedHttpPeer;

namespace {

platform::Route labelRoute(const QString &name)
{
    platform::Route route;
    route.name = name;
    // The name is captured by value because the navigator calls this after labelRoute() has
    // returned.
    route.page = [name](const QVariant &) { return new QLabel(name); };
    return route;
}

} // namespace

class TestUnauthorizedNavigation final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedSessionReplacesTheStackWithSignIn_data();
    void refusedSessionReplacesTheStackWithSignIn();

private:
    QTemporaryDir _dir;
    std::unique_ptr<ScriptedHttpPeer> _peer;
    std::unique_ptr<platform::Navigator> _navigator;
};

void TestUnauthorizedNavigation::init()
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    _peer = std::make_unique<ScriptedHttpPeer>();
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
    _navigator = std::make_unique<platform::Navigator>();
    _navigator->setRoutes({labelRoute(u"/login"_s), labelRoute(u"/branches"_s), labelRoute(u"/branch/home"_s)});
    installUnauthorizedNavigation();
}

void TestUnauthorizedNavigation::cleanup()
{
    // The static hooks go first, while the navigator and peer they may lead to still exist.
    ApiConfig::setUnauthorizedHandler({});
    ApiConfig::setCurrentRouteProvider({});
    ApiConfig::setBaseUrlForTesting({});
    _navigator.reset();
    _peer.reset();
    // Objects released with deleteLater() wait for an event loop; this deletes them now, so none
    // lasts into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestUnauthorizedNavigation::refusedSessionReplacesTheStackWithSignIn_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("401 deep in the workspace") << QStringList{u"/branches"_s, u"/branch/home"_s} << 401
                                                << QStringList{u"/login"_s};
    // Start and end are the same here, so this row also reaches the route id check.
    QTest::newRow("401 on the sign-in page") << QStringList{u"/login"_s} << 401 << QStringList{u"/login"_s};
    QTest::newRow("403 leaves the stack alone") << QStringList{u"/branches"_s, u"/branch/home"_s} << 403
                                                << QStringList{u"/branches"_s, u"/branch/home"_s};
}

void TestUnauthorizedNavigation::refusedSessionReplacesTheStackWithSignIn()
{
    QFETCH(QStringList, stack);
    QFETCH(int, status);
    QFETCH(QStringList, after);
    for (const QString &route : stack)
        _navigator->push(route);
    QCOMPARE(_navigator->pageRoutes(), stack);
    const quint64 before = _navigator->currentRouteId();
    awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
    _peer->setAnswer({status, {{"Content-Type", "application/json"}}, R"({"detail":"x"})"});

    (void)awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
    QCOMPARE(_navigator->pageRoutes(), after);
    QCOMPARE(TokenStorage::accessToken().has_value(), status != 401);
    // Equal names could still mean a page that was closed and opened again; an unchanged id shows
    // that the entry itself stayed.
    if (stack == after)
        QCOMPARE(_navigator->currentRouteId(), before);
}

QTEST_MAIN(TestUnauthorizedNavigation)
#include "tst_unauthorized_navigation.moc"
