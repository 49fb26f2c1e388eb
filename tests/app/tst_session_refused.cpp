/*
 * Starts the whole application against a scripted HTTP peer and checks how it reacts when the
 * server refuses a session. The refusal tests build a page stack, save a session, script the
 * peer's answer and then send a request; afterwards they look at the stack, the stored token and
 * the sign-in page. The last test opens sign-in directly, for contrast. Store, base address,
 * registry and locale are shared by the whole process, so each test sets what it needs and clears
 * up at its end. The window lives in an inner block, so that it is destroyed before that clearing.
 */
#include "controller/auth/login_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "corvantile_app.h"
#include "main.h"
#include "widget/my_text.h"

#include "support/await_task.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QLineEdit>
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
        // The stack looks the same before and after, so this row depends on the route id to show
        // that the page was not replaced by a second sign-in page.
        QTest::newRow("401 on the sign-in page") << QStringList {u"/login"_s} << 401 << QStringList {u"/login"_s};
        // A 403 refuses one request, not the session: both the pages and the token stay.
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
        // Declared outside the inner block, so that it still answers after the window is gone.
        ScriptedHttpPeer peer;
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        {
            QMainWindow window;
            startApp(window);
            // The navigator belongs to the application object inside the window, so this reference
            // is valid only within the block.
            platform::Navigator &navigator = window.findChild<CorvantileApp *>()->navigator();
            (void)navigator.replaceAll(stack.first());
            // For a stack of one route mid(1) is empty and nothing is pushed.
            for (const QString &route : stack.mid(1))
                (void)navigator.push(route);
            QCOMPARE(navigator.pageRoutes(), stack);
            // Names alone cannot tell a kept page from a new one on the same route; the id can.
            const quint64 before = navigator.currentRouteId();
            QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
            // Scripted before the request is sent, so that the peer has this answer ready.
            peer.setAnswer({status, {{"Content-Type", "application/json"}}, R"({"detail":"x"})", false, 0});

            (void)testsupport::awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
            QCOMPARE(navigator.pageRoutes(), after);
            // 401 discards the token, 403 keeps it.
            QCOMPARE(TokenStorage::accessToken().has_value(), status != 401);
            if (stack == after)
                QCOMPARE(navigator.currentRouteId(), before);
        }
        // Without the root view nothing is left to navigate.
        peer.setAnswer({401, {{"Content-Type", "application/json"}}, R"({"detail":"x"})", false, 0});
        // After a 401 row the token is already gone. Saving a new one makes sure that the last
        // check sees a removal and not an old absence.
        QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"org_admin"_s));
        (void)testsupport::awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
        // Discarding the token does not depend on the root view; only the navigation does.
        QVERIFY(!TokenStorage::accessToken());
        // Connections are wound up while the peer still exists and before the base address is
        // reset.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void anEndedSessionIsExplainedOnSignIn_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("organization");
        // Both rows save the role "org_admin", so the expected account kind cannot come from it:
        // "1001" expects an employee, the mail address an organisation.
        QTest::newRow("an employee, in Arabic")
            << false << u"1001"_s << u"انتهت جلستك، يرجى تسجيل الدخول من جديد"_s << false;
        QTest::newRow("an organisation, in Kurdish")
            << true << u"manager@example.iq"_s << u"دانیشتنەکەت کۆتایی هات، تکایە دووبارە بچۆ ژوورەوە"_s << true;
    }
    // Sign-in says why it opened and holds the identifier the session was signed in with.
    void anEndedSessionIsExplainedOnSignIn()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, identifier);
        QFETCH(QString, notice);
        QFETCH(bool, organization);
        QTemporaryDir dir;
        platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
        if (kurdish) {
            // The language is set in the store and in the view environment, both before
            // startApp(), so that the application comes up in Kurdish.
            platform::KeyValueStore::defaultBox().putString(u"app_locale"_s, u"ckb"_s);
            platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::CentralKurdish));
        }
        platform::ManualTimers time;
        ScriptedHttpPeer peer;
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        {
            QMainWindow window;
            startApp(window);
            platform::Navigator &navigator = window.findChild<CorvantileApp *>()->navigator();
            (void)navigator.replaceAll(u"/branches"_s);
            QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, identifier, u"org_admin"_s));
            peer.setAnswer({401, {{"Content-Type", "application/json"}}, R"({"detail":"x"})", false, 0});
            (void)testsupport::awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
            QCOMPARE(navigator.pageRoutes(), QStringList {u"/login"_s});
            // The notice is looked up as a child widget, so the sign-in page has to be fully built
            // first.
            platform::View::flushPendingRebuilds();
            QWidget *page = navigator.currentPage();
            auto *banner = page->findChild<QWidget *>(u"sessionEndedNotice"_s);
            QVERIFY(banner);
            QCOMPARE(banner->findChild<MyText *>(u"bannerText"_s)->text(), notice);
            QCOMPARE(page->findChild<QLineEdit *>(u"identifierEdit"_s)->text(), identifier);
            QCOMPARE(platform::ControllerRegistry::instance().find<LoginController>()->isOrganizationAccount.peek(),
                organization);
        }
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Rows that do not ask for Kurdish set no locale themselves and would inherit it from this
        // one.
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
    }

    // A sign-in page opened by the user says nothing of an ended session.
    void aSignInOpenedByTheUserHasNoNotice()
    {
        QTemporaryDir dir;
        platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
        platform::ManualTimers time;
        {
            QMainWindow window;
            startApp(window);
            platform::Navigator &navigator = window.findChild<CorvantileApp *>()->navigator();
            (void)navigator.replaceAll(u"/login"_s);
            platform::View::flushPendingRebuilds();
            QWidget *page = navigator.currentPage();
            // Finding the input field first proves that the page was built, so the absent notice
            // below means something.
            QVERIFY(page->findChild<QLineEdit *>(u"identifierEdit"_s));
            QVERIFY(!page->findChild<QWidget *>(u"sessionEndedNotice"_s));
            // No session has ended, so there is no identifier to fill in.
            QCOMPARE(page->findChild<QLineEdit *>(u"identifierEdit"_s)->text(), QString());
        }
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(SessionRefusedTest)
#include "tst_session_refused.moc"
