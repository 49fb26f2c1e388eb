/*
 * Drives the login page with synthetic key presses against a local development server and checks
 * where focus, focus mark and requests end up. Each test builds its own WayInFixture on the shared
 * server's address, then calls openLogin, which leaves the page visible, active and without a
 * focused control. Tests that care about sign-in clear the server's request log just before the
 * key press and count the login posts afterwards. Since the page can be remade under a test,
 * widgets are looked up by object name and most results are polled.
 */
#include "utils/keyboard_focus.h"
#include "view/auth/login_page.h"

#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/tab_stops.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvantile;
using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::tabStops;
using testsupport::WayInFixture;

namespace {

// Counts only POSTs to the login path, so other traffic the page causes doesn't disturb the
// result. It depends on recordRequests being switched on in initTestCase.
int signIns(const DevServerFixture &server)
{
    int count = 0;
    for (const auto &request : server.recordedRequests())
        count += request.method == "POST" && request.path == "/auth/login" ? 1 : 0;
    return count;
}

// A key the account doesn't have gives an empty string rather than an error.
QString demo(const char *role, const char *key)
{
    return QString::fromStdString(DevServerHttp::demoAccount(role).value(key, ""));
}

} // namespace

// Sign-in from the keyboard: Tab through the page in reading order, Enter signs in.
class SignInKeyboardTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Brings the app to the login page for the wanted kind of account; with organization false the
    // chips are left untouched.
    static void openLogin(WayInFixture &app, bool organization)
    {
        platform::KeyValueStore::defaultBox().putBool(u"hasSeenOnboarding"_s, true);
        (void)app.navigator->push(u"/login"_s);
        QTRY_VERIFY(app.find<QWidget>(u"signInButton"_s) && app.find<QWidget>(u"signInButton"_s)->isVisible());
        if (organization) {
            app.find<QAbstractButton>(u"organizationChip"_s)->click();
            // The forgot-password link belongs to the organization form only, so its presence
            // shows that the click has taken effect. The sign-in button is looked up again because
            // the page is remade.
            QTRY_VERIFY(
                app.find<QWidget>(u"forgotPasswordLink"_s) && app.find<QWidget>(u"signInButton"_s)->isVisible());
        }
        // QApplication reports a focus widget only while one of its windows is active, so the key
        // tests can't start before this.
        app.navigator->view()->activateWindow();
        QTRY_VERIFY(app.navigator->view()->isActiveWindow());
        // Pending rebuilds run first, so that the focus is cleared on the page as it will stay and
        // Tab starts from no control.
        platform::View::flushPendingRebuilds();
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }

private Q_SLOTS:
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    // The organization form has nine stops against the employee's seven: the forgot-password link
    // comes before the sign-in button and the create-organization link after it. Both languages
    // are written right to left and share one expected order.
    void tabVisitsEveryControlInReadingOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("organization");
        QTest::addColumn<QStringList>("stops");
        const QStringList employee {u"loginLanguageBar"_s, u"organizationChip"_s, u"employeeChip"_s,
            u"identifierEdit"_s, u"passwordEdit"_s, u"passwordVisibilityButton"_s, u"signInButton"_s};
        const QStringList organization {u"loginLanguageBar"_s, u"organizationChip"_s, u"employeeChip"_s,
            u"identifierEdit"_s, u"passwordEdit"_s, u"passwordVisibilityButton"_s, u"forgotPasswordLink"_s,
            u"signInButton"_s, u"createOrganizationLink"_s};
        QTest::newRow("employee, Arabic") << QLocale(QLocale::Arabic) << false << employee;
        QTest::newRow("organisation, Arabic") << QLocale(QLocale::Arabic) << true << organization;
        QTest::newRow("organisation, Kurdish") << QLocale(QLocale::CentralKurdish) << true << organization;
    }
    void tabVisitsEveryControlInReadingOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, organization);
        QFETCH(QStringList, stops);
        WayInFixture app(_server->baseUrl(), locale);
        openLogin(app, organization);
        const QStringList visited = tabStops(app.navigator->view());
        QCOMPARE(visited, stops);
        // Backtab walks the same stops the other way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Landing on the last stop means that the walk had wrapped round to the first: from
        // loginLanguageBar, Backtab goes to signInButton for an employee and to
        // createOrganizationLink for an organization.
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.constLast());
        // Locale and kind are both in the name, so the rows don't overwrite each other's picture.
        testsupport::saveScreenshot(app.navigator->view(),
            u"sign_in_keyboard_focus_%1_%2.png"_s.arg(locale.name(), organization ? u"org"_s : u"employee"_s));
    }

    // The password's box wears the mark while its line is focused; Tab on to the eye button moves the mark onto that
    // button, so that the stop shows where it is.
    void theEyeButtonWearsTheMarkItself()
    {
        WayInFixture app(_server->baseUrl(), QLocale(QLocale::Arabic));
        openLogin(app, false);
        auto *password = app.find<QLineEdit>(u"passwordEdit"_s);
        auto *eye = app.find<QAbstractButton>(u"passwordVisibilityButton"_s);
        QVERIFY(password && eye);
        password->setFocus(Qt::TabFocusReason);
        // The mark sits on the parent box, not on the line edit that holds the focus.
        QCOMPARE(KeyboardFocus::markedWidget(), password->parentWidget());
        QTest::keyClick(password, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), eye);
        QCOMPARE(KeyboardFocus::markedWidget(), eye);
        QTest::keyClick(eye, Qt::Key_Backtab);
        QCOMPARE(KeyboardFocus::markedWidget(), password->parentWidget());
    }

    // The two rows press Enter in different fields, and each kind of account must arrive at its
    // own home route.
    void enterInAFieldSignsIn_data()
    {
        QTest::addColumn<bool>("organization");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("route");
        QTest::newRow("employee, Enter in the password")
            << false << u"passwordEdit"_s << u"1001"_s << u"Staff#1001"_s << u"/employee/home"_s;
        QTest::newRow("organisation, Enter in the e-mail") << true << u"identifierEdit"_s << demo("org_admin", "email")
                                                           << demo("org_admin", "password") << u"/branch/home"_s;
    }
    void enterInAFieldSignsIn()
    {
        QFETCH(bool, organization);
        QFETCH(QString, field);
        QFETCH(QString, identifier);
        QFETCH(QString, password);
        QFETCH(QString, route);
        WayInFixture app(_server->baseUrl());
        openLogin(app, organization);
        QTest::keyClicks(app.find<QLineEdit>(u"identifierEdit"_s), identifier);
        QTest::keyClicks(app.find<QLineEdit>(u"passwordEdit"_s), password);
        // Cleared after typing, so that the count below covers only what Enter sets off.
        _server->clearRecordedRequests();
        auto *edit = app.find<QLineEdit>(field);
        // keyClicks delivers keys straight to the given widget without moving the focus, so the
        // field under test is focused explicitly.
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        // Signing in is asynchronous; once the route has changed the request has been recorded,
        // and a count of exactly one also rules out a double submit.
        QTRY_COMPARE(app.navigator->currentRoute(), route);
        QCOMPARE(signIns(*_server), 1);
    }

    // The language bar's sheet from the keyboard: its choice remakes the page in the other language, and the
    // focus and its mark are back on the language bar.
    void aLanguageChosenInTheSheetGivesTheFocusBackToTheBar()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app, false);
        app.find<QWidget>(u"loginLanguageBar"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(app.navigator->isBottomSheetOpen());
        // The first choice is the language in use, the second the other one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus widget is read afresh for each key because every Tab moves it: the first
        // reaches the language in use, the second the other one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
        QTRY_COMPARE(platform::ViewEnvironment::instance().locale().language(), QLocale::CentralKurdish);
        // While the page is remade there may be no focus widget; the empty string then lets the
        // polling go on instead of dereferencing null. The name is compared because the bar is a
        // new object.
        QTRY_COMPARE(
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"loginLanguageBar"_s);
        QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
    }

    // Enter must act on the focused chip and not fall through to signing in, as it does from a
    // text field.
    void enterOnAFocusedButtonPressesThatButton()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app, false);
        auto *chip = app.find<QAbstractButton>(u"organizationChip"_s);
        chip->setFocus(Qt::TabFocusReason);
        _server->clearRecordedRequests();
        QTest::keyClick(chip, Qt::Key_Return);
        QTRY_VERIFY(app.find<QWidget>(u"forgotPasswordLink"_s));
        // Checked after the organization form has appeared, when the key press has surely been
        // handled.
        QCOMPARE(signIns(*_server), 0);
        // The page is made anew for the other kind; the focus and its mark stay on the chip.
        QTRY_COMPARE(
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"organizationChip"_s);
        // A different address shows that the focus is on the remade chip, so the old pointer must
        // not be dereferenced from here on.
        QVERIFY(QApplication::focusWidget() != chip);
        QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
    }
};

// QTEST_MAIN supplies the QApplication that widgets need. The moc include has to follow the class,
// because a Q_OBJECT class defined in a .cpp gets its meta-object code that way.
QTEST_MAIN(SignInKeyboardTest)
#include "tst_sign_in_keyboard.moc"
