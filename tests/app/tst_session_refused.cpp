#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "corvantile_app.h"
#include "main.h"

#include "support/await_task.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace corvantile;
using testsupport::ScriptedHttpPeer;

// The root view ends a session that the server refuses on the sign-in page.
class SessionRefusedTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedSessionReplacesTheStackWithSignIn_data()
    {
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("401 deep in the workspace")
            << QStringList {u"/branches"_s, u"/branch/task-history"_s} << 401 << QStringList {u"/login"_s};
        QTest::newRow("401 on the sign-in page") << QStringList {u"/login"_s} << 401 << QStringList {u"/login"_s};
        QTest::newRow("403 leaves the stack alone") << QStringList {u"/branches"_s, u"/branch/task-history"_s} << 403
                                                    << QStringList {u"/branches"_s, u"/branch/task-history"_s};
    }
    void refusedSessionReplacesTheStackWithSignIn()
    {
        QFETCH(QStringList, stack);
        QFETCH(int, status);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
        platform::ManualTimers time; // the splash stays until replaced
        ScriptedHttpPeer peer;
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        {
            QMainWindow window;
            startApp(window);
            platform::Navigator &navigator = window.findChild<CorvantileApp *>()->navigator();
            (void)navigator.replaceAll(stack.first());
            for (const QString &route : stack.mid(1))
                (void)navigator.push(route);
            QCOMPARE(navigator.pageRoutes(), stack);
            const quint64 before = navigator.currentRouteId();
            QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
            peer.setAnswer({status, {{"Content-Type", "application/json"}}, R"({"detail":"x"})", false, 0});

            (void)testsupport::awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
            QCOMPARE(navigator.pageRoutes(), after);
            QCOMPARE(TokenStorage::accessToken().has_value(), status != 401);
            if (stack == after)
                QCOMPARE(navigator.currentRouteId(), before);
        }
        // Without the root view nothing is left to navigate.
        peer.setAnswer({401, {{"Content-Type", "application/json"}}, R"({"detail":"x"})", false, 0});
        QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
        (void)testsupport::awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
        QVERIFY(!TokenStorage::accessToken());
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(SessionRefusedTest)
#include "tst_session_refused.moc"
