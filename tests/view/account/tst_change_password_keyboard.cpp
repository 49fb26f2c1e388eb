#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "route_table.h"

#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/tab_stops.h"
#include "widget/window_fixture.h"

#include "platform/controller_registry.h"
#include "platform/snackbar_queue.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvantile;

// A form from the keyboard: the password change, Tab through it in reading order and Enter to send it.
class ChangePasswordKeyboardTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Built on a reference to the server, so it has to be gone before the server is.
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;

    // Opens the form and returns its page once the window is active and the submit button is
    // visible; focus and tab order are not dependable before that.
    QWidget *_open()
    {
        (void)_window->navigator->push(u"/branch/change-password"_s);
        platform::View::flushPendingRebuilds();
        QWidget *page = _window->navigator->currentPage();
        QWidget *view = _window->navigator->view();
        view->activateWindow();
        // The QTRY macros leave the enclosing function with a bare return, which a function
        // returning a pointer does not allow, hence the lambda.
        [&] {
            QTRY_VERIFY(view->isActiveWindow());
            QTRY_VERIFY(page->findChild<QWidget *>(u"submitButton"_s)->isVisible());
        }();
        // Focus left on a field would make Tab start in the middle of the form.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        return page;
    }
    // Counts the password changes that reached the server. It depends on recordRequests, which
    // init switches on.
    int _changes() const
    {
        int count = 0;
        for (const auto &request : _server->recordedRequests())
            count += request.method == "POST" && request.path == "/auth/change-password" ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _window = std::make_unique<testsupport::WindowFixture>(QSize(420, 900));
        _window->navigator->setRoutes(RouteTable::routes());
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
        _session->signInAs("employee");
    }
    void cleanup()
    {
        // Takes things down in the reverse order of init: window, session, connections, then the
        // server they talk to.
        _window.reset();
        _session.reset();
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }

    void tabVisitsTheFormInReadingOrder()
    {
        _open();
        // The stops are read from the navigator's view, not the page, so the back button is
        // included. Each eye button is a stop of its own, right after its field.
        QCOMPARE(testsupport::tabStops(_window->navigator->view()),
            QStringList({u"backButton"_s, u"currentPasswordField"_s, u"currentPasswordFieldEye"_s,
                u"newPasswordField"_s, u"newPasswordFieldEye"_s, u"confirmPasswordField"_s,
                u"confirmPasswordFieldEye"_s, u"recoveryLink"_s, u"submitButton"_s}));
    }

    void enterInTheLastFieldSendsTheForm_data()
    {
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("route");
        // The repeated text equals the new password typed in the test, so one request is expected;
        // the next row differs from it, so none is.
        QTest::newRow("matching passwords are sent and the page closes") << u"New#Pass1"_s << 1 << u"/home"_s;
        QTest::newRow("a mismatch is refused before sending") << u"Other#Pass"_s << 0 << u"/branch/change-password"_s;
    }
    void enterInTheLastFieldSendsTheForm()
    {
        QFETCH(QString, repeated);
        QFETCH(int, sent);
        QFETCH(QString, route);
        QWidget *page = _open();
        QTest::keyClicks(page->findChild<QLineEdit *>(u"currentPasswordField"_s), u"Staff#1001"_s);
        QTest::keyClicks(page->findChild<QLineEdit *>(u"newPasswordField"_s), u"New#Pass1"_s);
        auto *confirm = page->findChild<QLineEdit *>(u"confirmPasswordField"_s);
        QTest::keyClicks(confirm, repeated);
        // The key clicks above go straight to the widget they name, so focus is put on the last
        // field explicitly before Enter.
        confirm->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(confirm, Qt::Key_Return);
        // Both rows end with a message, and waiting for it shows that Enter has been handled.
        // Without this wait the mismatch row would pass at once, since its route and its count of
        // 0 already hold before anything happens.
        QTRY_VERIFY(_window->navigator->snackbars().current());
        QTRY_COMPARE(_window->navigator->currentRoute(), route);
        QCOMPARE(_changes(), sent);
    }
};

QTEST_MAIN(ChangePasswordKeyboardTest)
#include "tst_change_password_keyboard.moc"
