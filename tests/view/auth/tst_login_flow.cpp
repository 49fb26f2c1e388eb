#include "controller/auth/login_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "utils/app_colors.h"
#include "view/auth/login_feedback_dialog.h"
#include "view/auth/login_page.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "platform/key_value_store.h"
#include "platform/snackbar_queue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

#include <optional>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

using namespace corvantile;
using namespace std::chrono_literals;
using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::ScriptedHttpPeer;
using testsupport::WayInFixture;

namespace {

// Chooses who answers in aFailedSignInIsExplained. StandIn turns down the wrong password,
// Throttled has already used up its failure limit, Silent holds its answer back until the client
// gives up, Refused has no listener at all, and the last two send a fixed 401 or a 200 whose body
// has no token.
enum class Peer { StandIn, Throttled, Silent, Refused, Unauthorized, NoToken };

// Listening without naming a port lets the system pick a free one, and closing the probe gives it
// back. A client that then connects is refused at once instead of waiting for a time-out, as long
// as nobody else takes the port in between.
QString unusedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read before close(), because a QTcpServer that is not listening reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1"_s.arg(port);
}

// A key that the account lacks gives an empty string and no exception, so a misspelt key shows up
// as an empty field in the form.
QString demo(const char *role, const char *key)
{
    return QString::fromStdString(DevServerHttp::demoAccount(role).value(key, ""));
}

} // namespace

// Lets the enum travel inside a QVariant from addColumn to QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Peer)

// The sign-in page and its controller, driven as a person would, against the stand-in server.
class LoginFlowTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Opens "/login" with the route's own route provider, so that a 401 is seen to arrive on the sign-in page.
    static void openLogin(WayInFixture &app)
    {
        // The provider captures this raw pointer, so it is valid for as long as the fixture lives.
        // Each openLogin installs a provider for its own fixture in place of the one before.
        platform::Navigator *navigator = app.navigator.get();
        ApiConfig::setCurrentRouteProvider([navigator] { return navigator->currentRoute(); });
        platform::KeyValueStore::defaultBox().putBool(u"hasSeenOnboarding"_s, true);
        (void)app.navigator->push(u"/login"_s);
        // Shows that the push really ended on the sign-in page and not on some other one. A
        // failing QVERIFY returns from this helper, not from the test function that called it.
        QVERIFY(qobject_cast<LoginPage *>(app.page()));
        QTRY_VERIFY(app.find<QWidget>(u"signInButton"_s)->isVisible());
    }
    // Replaces the text of a field by real key events, so the page reacts as it does to typing.
    // The field is looked up on each call, which keeps the helper usable after a change of account
    // kind has rebuilt the page. An empty text just clears the field.
    static void type(WayInFixture &app, const QString &field, const QString &text)
    {
        auto *edit = app.find<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Press and release are delivered before this returns, but work that waits for the network is
    // not finished by then, so callers follow it with a QTRY check. The button's name is the
    // failure message, as the failed expression alone would not tell which one was missing.
    static void click(WayInFixture &app, const QString &button)
    {
        auto *target = app.find<QAbstractButton>(button);
        QVERIFY2(target, qPrintable(button));
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Gives null when no overlay is open or when the top one is of another type, so it doubles as
    // the condition in the waits for a feedback dialog.
    static LoginFeedbackDialog *dialog(WayInFixture &app)
    {
        return qobject_cast<LoginFeedbackDialog *>(app.navigator->topOverlayContent());
    }
    // A missing dialog or label gives an empty string, so a comparison fails with readable values
    // where a null pointer would end the whole run.
    static QString dialogText(WayInFixture &app, const QString &name)
    {
        auto *text = dialog(app) ? dialog(app)->findChild<MyText *>(name) : nullptr;
        return text ? text->text() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Recording has to be on for lastRequest() and recordedRequests(), on which the checks of
        // sent and unsent requests rest.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            // The tables send many wrong passwords from one address; the attempt limit has its own test.
            options.signInFailureLimit = 0;
        });
    }
    // Qt Test calls this before every data row, not just once per function. Without it the checks
    // for zero requests would count what earlier rows had sent.
    void init() { _server->clearRecordedRequests(); }

    void switchingTheAccountKindSwitchesTheFormAndKeepsTheText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("employeeTexts"); // label, hint, note
        QTest::addColumn<QStringList>("organizationTexts"); // label, hint, forgot link
        QTest::newRow("ar") << QLocale(QLocale::Arabic)
                            << QStringList {u"معرف الموظف"_s, u"ادخل معرف الموظف (مثل EMP123)"_s,
                                   u"يرجى استخدام بيانات الدخول المستلمة من إدارة المؤسسة"_s}
                            << QStringList {
                                   u"البريد الالكتروني"_s, u"ادخل البريد الالكتروني للمؤسسة"_s, u"نسيت كلمة المرور؟"_s};
        QTest::newRow("ckb")
            << QLocale(QLocale::CentralKurdish)
            << QStringList {u"ناسنامەی فەرمانبەر"_s, u"ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)"_s,
                   u"تکایە ئەو زانیارییەی چوونەژوورەوەت بەکاربهێنە کە لە بەڕێوەبەرایەتی دامەزراوە پێت دراوە"_s}
            << QStringList {u"ئیمەیڵ"_s, u"ئیمەیڵی دامەزراوە داخل بکە"_s, u"وشەی نهێنیت لەبیرچووە؟"_s};
    }
    // Checks the employee form first, since it is the one the page opens with, then types into
    // both fields and changes the kind. The typed "EMP123" must still be there when the same field
    // asks for an e-mail address, although label, hint and icon have changed around it.
    void switchingTheAccountKindSwitchesTheFormAndKeepsTheText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, employeeTexts);
        QFETCH(QStringList, organizationTexts);
        WayInFixture app(_server->baseUrl(), locale);
        openLogin(app);
        auto *login = platform::ControllerRegistry::instance().find<LoginController>();
        QVERIFY(!login->isOrganizationAccount.peek());
        QVERIFY(login->obscurePassword.peek());
        QVERIFY(!login->isLoading.peek());

        QVERIFY(app.find<QPushButton>(u"employeeChip"_s)->isChecked());
        QVERIFY(!app.find<QPushButton>(u"organizationChip"_s)->isChecked());
        QCOMPARE(app.find<MyText>(u"identifierLabel"_s)->text(), employeeTexts.at(0));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_s)->placeholderText(), employeeTexts.at(1));
        QVERIFY(app.find<QWidget>(u"identifierPersonIcon"_s));
        QCOMPARE(app.find<MyText>(u"employeeCredentialsNote"_s)->text(), employeeTexts.at(2));
        // Both links belong to the organisation form, so they must be absent here and not merely
        // disabled. The same holds the other way round for the employee note after the switch.
        QVERIFY(!app.find<QPushButton>(u"forgotPasswordLink"_s));
        QVERIFY(!app.find<QPushButton>(u"createOrganizationLink"_s));
        // The organisation chip sits on the right of the employee chip.
        QVERIFY(app.find<QPushButton>(u"organizationChip"_s)->x() > app.find<QPushButton>(u"employeeChip"_s)->x());
        // The row's tag goes into the file name, giving login_ar.png and login_ckb.png, so the
        // rows do not overwrite each other's picture.
        testsupport::saveScreenshot(
            app.navigator->view(), u"login_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));

        type(app, u"identifierEdit"_s, u"EMP123"_s);
        type(app, u"passwordEdit"_s, u"secret"_s);
        click(app, u"organizationChip"_s);
        QVERIFY(login->isOrganizationAccount.peek());
        QVERIFY(app.find<QPushButton>(u"organizationChip"_s)->isChecked());
        QCOMPARE(app.find<MyText>(u"identifierLabel"_s)->text(), organizationTexts.at(0));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_s)->placeholderText(), organizationTexts.at(1));
        QVERIFY(app.find<QWidget>(u"identifierMailIcon"_s));
        QCOMPARE(app.find<QPushButton>(u"forgotPasswordLink"_s)->text(), organizationTexts.at(2));
        QVERIFY(app.find<QPushButton>(u"createOrganizationLink"_s));
        QVERIFY(!app.find<MyText>(u"employeeCredentialsNote"_s));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_s)->text(), u"EMP123"_s);
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_s)->text(), u"secret"_s);
        if (locale.language() == QLocale::CentralKurdish)
            testsupport::saveScreenshot(app.navigator->view(), u"login_ckb_organization.png"_s);
        // Opening the page and changing the kind are local steps. The log was empty when the row
        // began, so any entry here would have been caused by them.
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    void aLanguageSwitchRedrawsThePageAndKeepsTheTypedText()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_s);
        type(app, u"identifierEdit"_s, u"boss@corp.iq"_s);
        type(app, u"passwordEdit"_s, u"secret"_s);
        // The menu word is written in the other language, the one the user could change to:
        // Kurdish while Arabic is active, and Arabic after the switch. The active name beside it
        // is written in its own language.
        QCOMPARE(app.find<MyText>(u"languageMenuWord"_s)->text(), u"زمان"_s);
        QCOMPARE(app.find<MyText>(u"languageActiveName"_s)->text(), u"· العربية"_s);
        // Runs the event loop until the coroutine is done, so the checks below already see the
        // Kurdish page.
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
        QCOMPARE(app.find<MyText>(u"languageMenuWord"_s)->text(), u"اللغة"_s);
        QCOMPARE(app.find<MyText>(u"languageActiveName"_s)->text(), u"· کوردی (سۆرانی)"_s);
        QCOMPARE(app.find<MyText>(u"identifierLabel"_s)->text(), u"ئیمەیڵ"_s);
        QCOMPARE(app.find<QPushButton>(u"signInButton"_s)->text(), u"چوونەژوورەوە"_s);
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_s)->text(), u"boss@corp.iq"_s);
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_s)->text(), u"secret"_s);
        // The redraw must not fall back to the employee form that a newly opened page starts with.
        QVERIFY(platform::ControllerRegistry::instance().find<LoginController>()->isOrganizationAccount.peek());
    }

    void passwordVisibilityKeepsTheField()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        // Blanks at both ends and in the middle would reveal a toggle that trims or rewrites the
        // text.
        type(app, u"passwordEdit"_s, u"  pass word "_s);
        auto *edit = app.find<QLineEdit>(u"passwordEdit"_s);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        click(app, u"passwordVisibilityButton"_s);
        // Comparing pointers shows that the same field changed its echo mode. A rebuilt field
        // would lose the cursor and undo history, and would leave `edit` pointing at the old
        // widget in the checks below.
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_s), edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QCOMPARE(edit->text(), u"  pass word "_s);
        click(app, u"passwordVisibilityButton"_s);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
    }

    // "typed" is what goes into the identifier field, while "sentKey" and "sent" are the name and
    // value expected in the request body. Keeping them apart lets a row show how the input is
    // tidied on its way out.
    void signsInStoresTheSessionAndOpensTheHomeOfTheRole_data()
    {
        QTest::addColumn<bool>("organization");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("sentKey");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("route");
        const QString managerEmail = demo("org_admin", "email");
        QTest::newRow("organisation e-mail opens the branch workspace")
            << true << managerEmail << demo("org_admin", "password") << u"email"_s << managerEmail << u"org_admin"_s
            << u"/branch/home"_s;
        // For an account a@b the field receives two blanks, "a@..b" and one more blank, and "a@b"
        // must be sent. Replacing "@." by "@" a single time would leave "a@.b", so this row needs
        // the whole run of points removed.
        QTest::newRow("a point after the at sign is dropped, blanks trimmed")
            << true << u"  "_s + QString(managerEmail).replace(u"@"_s, u"@.."_s) + u" "_s
            << demo("org_admin", "password") << u"email"_s << demo("org_admin", "email") << u"org_admin"_s
            << u"/branch/home"_s;
        // With the employee form the value goes out under employee_number and without its blanks:
        // " 1001 " becomes "1001".
        QTest::newRow("employee number, trimmed, opens the employee home")
            << false << u" 1001 "_s << u"Staff#1001"_s << u"employee_number"_s << u"1001"_s << u"employee"_s
            << u"/employee/home"_s;
        QTest::newRow("branch administrator without a cached branch opens the branch list")
            << true << demo("branch_admin", "email") << demo("branch_admin", "password") << u"email"_s
            << demo("branch_admin", "email") << u"branch_admin"_s << u"/branches"_s;
    }
    void signsInStoresTheSessionAndOpensTheHomeOfTheRole()
    {
        QFETCH(bool, organization);
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(QString, sentKey);
        QFETCH(QString, sent);
        QFETCH(QString, role);
        QFETCH(QString, route);
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        if (organization)
            click(app, u"organizationChip"_s);
        type(app, u"identifierEdit"_s, typed);
        type(app, u"passwordEdit"_s, password);
        click(app, u"signInButton"_s);
        QTRY_COMPARE(app.navigator->currentRoute(), route);
        // One route means that the home page has replaced the sign-in page. Had it been pushed on
        // top, there would be two, and going back would lead a signed-in user to the form again.
        QCOMPARE(app.navigator->pageRoutes().size(), 1);
        QVERIFY(!app.navigator->isDialogOpen());

        const auto request = _server->lastRequest("POST", "/auth/login");
        QVERIFY(request);
        const auto body = nlohmann::ordered_json::parse(request->body);
        // The body holds the identifier and the password and nothing more. The kind of account
        // shows in the name of the identifier's key, not in a field of its own.
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(body.value(sentKey.toStdString(), "")), sent);
        QCOMPARE(QString::fromStdString(body.value("password", "")), password);

        auto &box = platform::KeyValueStore::defaultBox();
        const QString token = TokenStorage::accessToken().value_or(QString());
        QVERIFY(!token.isEmpty());
        QCOMPARE(box.getString(TokenStorage::kUserRoleKey), std::optional(role));
        // The e-mail key stores whatever identifier was sent, so after the employee row it holds
        // "1001".
        QCOMPARE(box.getString(TokenStorage::kUserEmailKey), std::optional(sent));
        // The ids are compared with the claims of the token itself, which ties the stored user and
        // organisation to the session that was really issued, whatever account the row used.
        const auto claims = TokenStorage::decodeJwtPayload(token);
        QVERIFY(claims);
        QCOMPARE(box.getString(TokenStorage::kUserIdKey),
            std::optional(QString::fromStdString((*claims)["user_id"].get<std::string>())));
        QCOMPARE(box.getString(TokenStorage::kOrgIdKey),
            std::optional(QString::fromStdString((*claims)["org_id"].get<std::string>())));
        // The login route left with its controller.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deferred deletes have to be flushed first. An object passed to deleteLater() lives
        // until the event loop handles it, and the controller could still be registered at this
        // point.
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<LoginController>());
    }

    // Three blanks count as a password: they are neither trimmed, as the identifier is, nor
    // reported as missing. The sign-in fails, and the dialog that then opens is the sign that the
    // request has been answered and can be read from the log.
    void aPasswordOfBlanksIsSentUnchanged()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        type(app, u"identifierEdit"_s, u"1001"_s);
        type(app, u"passwordEdit"_s, u"   "_s);
        click(app, u"signInButton"_s);
        QTRY_VERIFY(app.navigator->isDialogOpen());
        const auto request = _server->lastRequest("POST", "/auth/login");
        QVERIFY(request);
        QCOMPARE(nlohmann::ordered_json::parse(request->body).value("password", ""), std::string("   "));
    }

    void aCachedListOfAnotherUserIsDroppedAtSignIn()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        // Plants the leftovers of another user: a branch list, a last branch and the owner id they
        // belong to. They are written before the sign-in, which has to notice that the owner
        // differs from the user in the new token.
        auto &box = platform::KeyValueStore::defaultBox();
        box.putString(u"branches_data"_s, u"[{\"id\":\"old\",\"name\":\"فرع سابق\",\"active\":true}]"_s);
        box.putString(u"last_branch_id"_s, u"old"_s);
        box.putString(u"branches_data_owner_id"_s, u"previous-user"_s);
        click(app, u"organizationChip"_s);
        type(app, u"identifierEdit"_s, demo("branch_admin", "email"));
        type(app, u"passwordEdit"_s, demo("branch_admin", "password"));
        click(app, u"signInButton"_s);
        QTRY_COMPARE(app.navigator->currentRoute(), u"/branches"_s);
        // The branch list may keep its own list by then, never the other user's.
        QVERIFY(!box.getString(u"branches_data"_s).value_or(QString()).contains(u"\"old\""_s));
        // A leftover id must not lead the new user into a branch of the previous one. The owner id
        // compared next has to move on to the new user as well, or the list stored from now on
        // would look foreign at the next sign-in.
        QVERIFY(!box.contains(u"last_branch_id"_s));
        QCOMPARE(box.getString(u"branches_data_owner_id"_s), box.getString(TokenStorage::kUserIdKey));
    }

    void missingInputIsAskedForAndNothingIsSent_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("organization");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QLocale ar(QLocale::Arabic);
        const QLocale ckb(QLocale::CentralKurdish);
        // With both fields empty two messages would be possible. This row fixes the order of the
        // checks: password before identifier.
        QTest::newRow("both empty asks for the password first")
            << ar << false << QString() << QString() << u"تنبيه"_s << u"يرجى إدخال كلمة المرور."_s;
        // The password "x" gets the form past the password check, so that the blank identifier is
        // what gets reported. Blanks alone count as empty here.
        QTest::newRow("blank employee number")
            << ar << false << u"   "_s << u"x"_s << u"تنبيه"_s << u"يرجى إدخال معرف الموظف (مثل EMP123)."_s;
        QTest::newRow("blank e-mail") << ar << true << u"  "_s << u"x"_s << u"تنبيه"_s
                                      << u"يرجى إدخال البريد الإلكتروني للمؤسسة."_s;
        QTest::newRow("both empty in Kurdish asks for the password first")
            << ckb << false << QString() << QString() << u"ئاگادارکردنەوە"_s << u"تکایە وشەی نهێنی داخل بکە."_s;
        QTest::newRow("blank employee number in Kurdish") << ckb << false << u"   "_s << u"x"_s << u"ئاگادارکردنەوە"_s
                                                          << u"تکایە ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)."_s;
        QTest::newRow("blank e-mail in Kurdish")
            << ckb << true << u"  "_s << u"x"_s << u"ئاگادارکردنەوە"_s << u"تکایە ئیمەیڵی دامەزراوە داخل بکە."_s;
    }
    void missingInputIsAskedForAndNothingIsSent()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, organization);
        QFETCH(QString, identifier);
        QFETCH(QString, password);
        QFETCH(QString, title);
        QFETCH(QString, message);
        WayInFixture app(_server->baseUrl(), locale);
        openLogin(app);
        if (organization)
            click(app, u"organizationChip"_s);
        type(app, u"identifierEdit"_s, identifier);
        type(app, u"passwordEdit"_s, password);
        click(app, u"signInButton"_s);
        QTRY_VERIFY(dialog(app));
        QCOMPARE(dialogText(app, u"loginFeedbackTitle"_s), title);
        QCOMPARE(dialogText(app, u"loginFeedbackMessage"_s), message);
        // Nothing was started, so loading is already off while the dialog is still open. After a
        // failed request it stays on until the dialog is closed, as aFailedSignInIsExplained
        // checks.
        QVERIFY(!platform::ControllerRegistry::instance().find<LoginController>()->isLoading.peek());
        QTest::mouseClick(dialog(app)->findChild<QPushButton *>(u"loginFeedbackOkButton"_s), Qt::LeftButton);
        // A plain QVERIFY is enough, because the click on the button closes the dialog before
        // mouseClick returns.
        QVERIFY(!app.navigator->isDialogOpen());
        QCOMPARE(app.navigator->currentRoute(), u"/login"_s);
        // The input is checked before any request is made. Sending first and letting the server
        // complain would leave an entry in the log.
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    void aFailedSignInIsExplained_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("organization");
        QTest::addColumn<Peer>("peer");
        QTest::addColumn<QString>("message");
        // The expected message has two parts with an empty line between them: a hint that depends
        // on the kind of account, then the reason for the failure. The rows build it from these
        // two hints and the reason that belongs to the peer.
        const QString emailHint = u"تحقق من البريد الإلكتروني وكلمة المرور."_s;
        const QString numberHint = u"تحقق من معرف الموظف وكلمة المرور."_s;
        QTest::newRow("wrong password: the client's own words")
            << QLocale(QLocale::Arabic) << true << Peer::StandIn << emailHint + u"\n\nبيانات الدخول غير صحيحة."_s;
        QTest::newRow("wrong password in Kurdish: all of it Kurdish")
            << QLocale(QLocale::CentralKurdish) << false << Peer::StandIn
            << u"ناسنامەی فەرمانبەر و وشەی نهێنی بپشکنە.\n\nزانیارییەکانی چوونەژوورەوە هەڵەیە."_s;
        // The server's sentence is already Arabic, so it is shown word for word. Latin error texts
        // are replaced by the client's own wording, as the rows of failureReasons show.
        QTest::newRow("too many wrong passwords: the server's Arabic text unchanged")
            << QLocale(QLocale::Arabic) << false << Peer::Throttled
            << numberHint + u"\n\nمحاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً"_s;
        QTest::newRow("no answer in time: the client's Arabic time-out text")
            << QLocale(QLocale::Arabic) << false << Peer::Silent << numberHint + u"\n\n"_s + timeoutMessage();
        QTest::newRow("refused connection: what the user can do") << QLocale(
            QLocale::Arabic) << true << Peer::Refused << emailHint + u"\n\nتعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s;
        QTest::newRow("refused connection in Kurdish")
            << QLocale(QLocale::CentralKurdish) << true << Peer::Refused
            << u"ئیمەیڵ و وشەی نهێنی بپشکنە.\n\nناتوانرێت بگەیت بە سێرڤەر. پەیوەندییەکەت بپشکنە"_s;
        QTest::newRow("401 Unauthorized: wrong credentials, no navigation") << QLocale(
            QLocale::Arabic) << false << Peer::Unauthorized << numberHint + u"\n\nبيانات الدخول غير صحيحة."_s;
        // A success status does not make a sign-in. Without a token in the body there is no
        // session to store, so the answer is treated as a failure.
        QTest::newRow("200 without a token: invalid answer")
            << QLocale(QLocale::Arabic) << false << Peer::NoToken << numberHint + u"\n\nاستجابة غير صالحة من الخادم"_s;
    }
    // Sets up the peer of the row, signs in with a wrong password and reads the dialog. It then
    // closes the dialog and checks that page, stored session and typed text are as they were
    // before the attempt.
    void aFailedSignInIsExplained()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, organization);
        QFETCH(Peer, peer);
        QFETCH(QString, message);
        // Locals are destroyed in reverse order, so the peers declared ahead of the fixture
        // outlive it and stay reachable until the client is gone.
        ScriptedHttpPeer scripted;
        if (peer == Peer::Silent)
            scripted.setAnswer({200, {}, {}, true, 0});
        if (peer == Peer::Unauthorized)
            scripted.setAnswer({401, {{"Content-Type", "application/json"}}, R"({"detail":"Unauthorized"})", false, 0});
        if (peer == Peer::NoToken)
            scripted.setAnswer({200, {{"Content-Type", "application/json"}}, R"({"role":"employee"})", false, 0});
        // One wrong password already spent the throttled stand-in's only attempt for this account.
        std::optional<DevServerFixture> throttled;
        if (peer == Peer::Throttled) {
            // The shared server runs with the limit switched off, so this row brings its own with
            // a limit of one failure. The sign-in below uses that up, and the page's attempt for
            // the same number 1001 is then turned away for the limit and not for the password.
            throttled.emplace(true, [](devserver::ServerOptions &options) { options.signInFailureLimit = 1; });
            QVERIFY(testsupport::DevServerHttp(*throttled).signIn("employee_number", "1001", "wrong").empty());
        }
        const QString refusedUrl = unusedPortUrl();
        // Silent, Unauthorized and NoToken all end in the last branch, since they differ just in
        // the answer given to the scripted peer above.
        const QString url = peer == Peer::StandIn ? _server->baseUrl()
            : peer == Peer::Throttled             ? throttled->baseUrl()
            : peer == Peer::Refused               ? refusedUrl
                                                  : scripted.baseUrl();
        WayInFixture app(url, locale);
        // At 300 ms the silent row ends soon, far inside the 10 seconds that the wait for the
        // dialog allows.
        if (peer == Peer::Silent)
            ApiConfig::setRequestTimeoutForTesting(300ms);
        openLogin(app);
        auto &box = platform::KeyValueStore::defaultBox();
        // A marker value that no server issues. If a failed sign-in cleared or replaced the stored
        // session, the comparison at the end would show it.
        box.putString(TokenStorage::kAccessTokenKey, u"earlier-token"_s);
        if (organization)
            click(app, u"organizationChip"_s);
        type(app, u"identifierEdit"_s, organization ? demo("org_admin", "email") : u"1001"_s);
        type(app, u"passwordEdit"_s, u"not-the-password"_s);
        click(app, u"signInButton"_s);
        QTRY_VERIFY_WITH_TIMEOUT(dialog(app), 10000);
        auto *login = platform::ControllerRegistry::instance().find<LoginController>();
        // Loading lasts until the user has closed the dialog, not just until the answer arrives.
        // The same flag must be off again once the dialog is gone.
        QVERIFY(login->isLoading.peek());
        QCOMPARE(dialogText(app, u"loginFeedbackTitle"_s),
            locale.language() == QLocale::Arabic ? u"لم ينجح تسجيل الدخول"_s : u"چوونەژوورەوە سەرنەکەوت"_s);
        QCOMPARE(dialogText(app, u"loginFeedbackMessage"_s), message);
        if (peer == Peer::Refused && locale.language() == QLocale::CentralKurdish) {
            QCOMPARE(dialog(app)->findChild<QPushButton *>(u"loginFeedbackOkButton"_s)->text(), u"باشە"_s);
            testsupport::saveScreenshot(app.navigator->view(), u"login_failed_ckb.png"_s);
        }
        // A press outside the card closes it too.
        QWidget *barrier = dialog(app)->parentWidget();
        // The dialog's parent covers the page around the card, and a point 5 pixels from its
        // corner lies outside the card.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!app.navigator->isDialogOpen());
        QVERIFY(!login->isLoading.peek());
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
        // A 401 can make the client navigate on its own. On the sign-in page it has to stay an
        // ordinary failure, which matters most in the Unauthorized row.
        QCOMPARE(app.api.unauthorizedNavigations(), 0);
        // A refused sign-in carried no token, so a session stored before stays.
        QCOMPARE(TokenStorage::accessToken(), std::optional(u"earlier-token"_s));
        // The password stays in the field, so the user can correct it without typing it all again.
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_s)->text(), u"not-the-password"_s);
    }

    void thePasswordIsMaskedWithDotsBehindTheAssetIcons()
    {
        // Nothing is sent in this test, so the base URL does not have to lead to a server.
        WayInFixture app(u"http://127.0.0.1:9"_s);
        openLogin(app);
        // Draws the named asset again in the same grey, size and pixel ratio and compares the two
        // images pixel by pixel. The size is taken in device-independent units: a pixmap 40 pixels
        // wide at a ratio of 2 asks for an icon of 20. Without the null check, a missing icon
        // would equal an asset that failed to load.
        const auto same = [](const QPixmap &shown, const QString &asset) {
            const int size = qRound(shown.deviceIndependentSize().width());
            return !shown.isNull()
                && shown.toImage()
                == assetIcon(asset, AuthInputField::hintGrey(), size, shown.devicePixelRatio()).toImage();
        };
        QVERIFY(same(app.find<QLabel>(u"passwordLockIcon"_s)->pixmap(), u"lock"_s));
        auto *toggle = app.find<QToolButton>(u"passwordVisibilityButton"_s);
        // The icon shows the present state, not what a press would do: the struck-out eye while
        // the text is hidden, the open eye once it is readable.
        QVERIFY(same(toggle->icon().pixmap(toggle->iconSize()), u"eye_off"_s));
        type(app, u"passwordEdit"_s, u"secret"_s);
        auto *edit = app.find<QLineEdit>(u"passwordEdit"_s);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // One bullet, U+2022, for each of the six letters of "secret". displayText() returns what
        // is painted, while text() would return the password itself.
        QCOMPARE(edit->displayText(), QString(6, QChar(0x2022)));
        click(app, u"passwordVisibilityButton"_s);
        QCOMPARE(edit->displayText(), u"secret"_s);
        QVERIFY(same(toggle->icon().pixmap(toggle->iconSize()), u"eye"_s));
    }

    // Tapping a chip rebuilds the page; the new chips run the change of look over 200 ms from the old one.
    void theChipsAnimateAChangeOfKind()
    {
        WayInFixture app(u"http://127.0.0.1:9"_s);
        openLogin(app);
        // A page that has just been opened shows its chips in their final look. An animation
        // exists after a change of kind, not before.
        QVERIFY(!app.find<QPushButton>(u"organizationChip"_s)->findChild<QVariantAnimation *>());
        click(app, u"organizationChip"_s);
        QTRY_VERIFY(app.find<QPushButton>(u"organizationChip"_s)->isChecked());
        // Both chips are fetched after the click, because the rebuild has replaced the ones that
        // were there before.
        auto *organization = app.find<QPushButton>(u"organizationChip"_s);
        auto *employee = app.find<QPushButton>(u"employeeChip"_s);
        auto *growing = organization->findChild<QVariantAnimation *>(u"chipAnimation"_s);
        auto *fading = employee->findChild<QVariantAnimation *>(u"chipAnimation"_s);
        QVERIFY(growing && fading);
        QCOMPARE(growing->duration(), LoginPage::kChipAnimationMs);
        // The comparison above ties the animation to the constant, and this one ties the constant
        // to 200. The times set by hand below rely on that number.
        QCOMPARE(LoginPage::kChipAnimationMs, 200);
        // Paused animations are moved by setCurrentTime alone, so the values read below do not
        // depend on how fast the machine is.
        growing->pause();
        fading->pause();
        growing->setCurrentTime(0);
        fading->setCurrentTime(0);
        // The new chips begin with the old look: at time 0 the chosen chip still counts as
        // unselected and the other as selected.
        QCOMPARE(organization->property("selectedness").toDouble(), 0.0);
        QCOMPARE(employee->property("selectedness").toDouble(), 1.0);
        growing->setCurrentTime(100);
        fading->setCurrentTime(100);
        // Halfway, at 100 of 200 ms, the two meet at 0.5, one rising and the other falling. At 200
        // they have changed places, with 1.0 for the organisation and 0.0 for the employee.
        QCOMPARE(organization->property("selectedness").toDouble(), 0.5);
        QCOMPARE(employee->property("selectedness").toDouble(), 0.5);
        growing->setCurrentTime(200);
        fading->setCurrentTime(200);
        QCOMPARE(organization->property("selectedness").toDouble(), 1.0);
        QCOMPARE(employee->property("selectedness").toDouble(), 0.0);
        // Filled in the primary colour at the end, beside the label.
        const QImage chip = organization->grab().toImage();
        // The point is taken as a fraction of the grabbed image, one eighth across and half way
        // down. It therefore stays clear of border and text on screens with a higher pixel ratio
        // too, where the image has more pixels than the widget.
        QCOMPARE(chip.pixelColor(chip.width() / 8, chip.height() / 2), AppColors::primary());
        QCOMPARE(organization->font().weight(), QFont::DemiBold);
        QCOMPARE(employee->font().weight(), QFont::Medium);
        testsupport::saveScreenshot(app.navigator->view(), u"login_organization_ar.png"_s);
    }

    // A peer that holds back its answer keeps the sign-in pending for the 400 ms time-out, which
    // leaves time to look at the waiting state. The same time-out then brings up the dialog that
    // ends it.
    void theButtonWaitsWhileSigningIn()
    {
        ScriptedHttpPeer scripted;
        scripted.setAnswer({200, {}, {}, true, 0});
        WayInFixture app(scripted.baseUrl());
        ApiConfig::setRequestTimeoutForTesting(400ms);
        openLogin(app);
        type(app, u"identifierEdit"_s, u"1001"_s);
        type(app, u"passwordEdit"_s, u"x"_s);
        click(app, u"signInButton"_s);
        QTRY_VERIFY(!app.find<QPushButton>(u"signInButton"_s)->isEnabled());
        QVERIFY(app.find<QWidget>(u"signInProgress"_s));
        // The progress indicator takes the place of the label, so the text is empty for as long as
        // the request runs.
        QVERIFY(app.find<QPushButton>(u"signInButton"_s)->text().isEmpty());
        // The kind can still change meanwhile; one request only.
        click(app, u"organizationChip"_s);
        QTRY_VERIFY_WITH_TIMEOUT(dialog(app), 5000);
        // Changing the kind rebuilds the page in the middle of a request. That must neither send
        // the sign-in again nor cut it short, so one request and one dialog are expected.
        QCOMPARE(scripted.requests().size(), 1);
        app.navigator->pop();
        // Closing the dialog lets the waiting sign-in run on to its end, which may take a turn of
        // the event loop, hence the repeated check.
        QTRY_VERIFY(app.find<QPushButton>(u"signInButton"_s)->isEnabled());
        QCOMPARE(app.find<QPushButton>(u"signInButton"_s)->text(), u"تسجيل الدخول"_s);
    }

    // The rows fix the order in which an error text is examined: blank, time-out, connection,
    // wrong credentials, then a general sentence. Arabic text is passed on. Where a text fits two
    // cases, the row shows which one wins.
    void failureReasons_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");
        const QLocale ar(QLocale::Arabic);
        // Two blanks are treated like an empty text, so trimming comes before the test for
        // emptiness.
        QTest::newRow("empty: cannot reach") << ar << u"  "_s << u"تعذر الاتصال بالخادم. حاول مرة أخرى."_s;
        // The surrounding blanks go, but the sentence and its status 500 stay, so a number does
        // not make an Arabic text count as technical.
        QTest::newRow("Arabic with a status passes unchanged")
            << ar << u" فشل تسجيل الدخول (500) "_s << u"فشل تسجيل الدخول (500)"_s;
        // "Connection timed out" fits both the connection and the time-out case, and the time-out
        // is the more exact reason.
        QTest::newRow("time-out comes before connection")
            << ar << u"Connection timed out"_s
            << u"انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."_s;
        QTest::newRow("timeout in one word")
            << ar << u"TimeoutException"_s
            << u"انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."_s;
        // The text holds a 401 as well, yet a network error says nothing about the password, so
        // the user is sent to check the connection.
        QTest::newRow("connection comes before 401")
            << ar << u"Network error 401"_s << u"تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."_s;
        QTest::newRow("failed host lookup")
            << ar << u"Failed host lookup: api"_s << u"تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."_s;
        QTest::newRow("unauthorized") << ar << u"Unauthorized"_s << u"بيانات الدخول غير صحيحة."_s;
        QTest::newRow("a bare 401 in Latin text") << ar << u"HTTP 401"_s << u"بيانات الدخول غير صحيحة."_s;
        QTest::newRow("anything else in Latin text")
            << ar << u"Internal Server Error"_s << u"تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى."_s;
        // Lower case here and a capital in the Arabic row lead to the same reason, so the
        // comparison ignores case.
        QTest::newRow("Kurdish unauthorized")
            << QLocale(QLocale::CentralKurdish) << u"unauthorized"_s << u"زانیارییەکانی چوونەژوورەوە هەڵەیە."_s;
        QTest::newRow("Kurdish anything else") << QLocale(QLocale::CentralKurdish) << u"bad"_s
                                               << u"چوونەژوورەوە سەرنەکەوت. زانیارییەکان بپشکنە و دووبارە هەوڵ بدە."_s;
    }
    void failureReasons()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        // No page is opened. The fixture is built for its locale, since the static function takes
        // no language and answers in the one that is active.
        WayInFixture app(_server->baseUrl(), locale);
        QCOMPARE(LoginController::sanitizeLoginError(error), reason);
    }

    void emailTypoRepair_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("point after the at sign") << u"a@.b.iq"_s << u"a@b.iq"_s;
        QTest::newRow("several points in a row") << u" a@...b.iq "_s << u"a@b.iq"_s;
        // Each at sign is repaired, not just the first. The result is no valid address, which
        // shows that the function repairs and does not judge.
        QTest::newRow("two pairs at once") << u"x@.y@.z"_s << u"x@y@z"_s;
        QTest::newRow("only the pair, with blanks, leaves the at sign") << u"  @.  "_s << u"@"_s;
        // Capitals are kept and no domain ending is demanded, so whether such an address exists is
        // left to the server.
        QTest::newRow("case and form are left alone") << u"Boss@Corp"_s << u"Boss@Corp"_s;
    }
    void emailTypoRepair()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        // The function works on its argument alone, so neither a fixture nor a server is needed.
        QCOMPARE(LoginController::normalizeEmailTypo(typed), sent);
    }

    void forgottenPasswordOpensTheSupportChat()
    {
        // The fake services record the link where the real ones would start a browser or chat app.
        // They are created before the fixture, so they are in place by the time the page asks for
        // them.
        testsupport::FakePlatformServices services;
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_s);
        click(app, u"forgotPasswordLink"_s);
        // Waits, because the contact is fetched from the server before the link is opened. The
        // request checked at the end proves that this step took place.
        QTRY_COMPARE(services.urlLauncher->opened().size(), 1);
        QCOMPARE(services.urlLauncher->opened().first(), QUrl(u"https://wa.me/9647701112233"_s));
        QVERIFY(_server->lastRequest("GET", "/app/support-contact"));
    }

    void forgottenPasswordFailureShowsInASnackbar()
    {
        testsupport::FakePlatformServices services;
        // With no listener at this address the contact cannot be fetched, which leads to the
        // failure branch of the same link.
        WayInFixture app(unusedPortUrl());
        openLogin(app);
        click(app, u"organizationChip"_s);
        click(app, u"forgotPasswordLink"_s);
        QTRY_VERIFY(app.navigator->snackbars().isShowing());
        // The error appears as a snackbar and not in the feedback dialog that a failed sign-in
        // uses.
        const auto shown = app.navigator->snackbars().current();
        QCOMPARE(shown->title, u"تنبيه"_s);
        QVERIFY(!shown->message.isEmpty());
        // The exact wording is left open, but the technical prefix of an exception must not reach
        // the user.
        QVERIFY(!shown->message.startsWith(u"Exception: "_s));
        QVERIFY(services.urlLauncher->opened().isEmpty());
    }

    void createOrganizationOpensTheWizardOverSignIn()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_s);
        click(app, u"createOrganizationLink"_s);
        // The routes are listed from the bottom up. The wizard lies over the sign-in page, so
        // going back returns to it, unlike a successful sign-in, which leaves a single route.
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/login"_s, u"/signup/organization"_s}));
    }
};

// Supplies main() with an application object, which widgets need before they can be created. The
// moc output is included below it because a class with Q_OBJECT in a .cpp file has no header
// through which its meta-object code could be built.
QTEST_MAIN(LoginFlowTest)
#include "tst_login_flow.moc"
