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

#include "support/api_failure.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "view/way_in_fixture.h"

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

using namespace corvantile;
using namespace std::chrono_literals;
using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::ScriptedHttpPeer;
using testsupport::WayInFixture;

namespace {

enum class Peer { StandIn, Throttled, Silent, Refused, Unauthorized, NoToken };

QString unusedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QString demo(const char *role, const char *key)
{
    return QString::fromStdString(DevServerHttp::demoAccount(role).value(key, ""));
}

} // namespace

Q_DECLARE_METATYPE(Peer)

// The sign-in page and its controller, driven as a person would, against the stand-in server.
class LoginFlowTest final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServerFixture> _server;

    // Opens "/login" with the route's own route provider, so that a 401 is seen to arrive on the sign-in page.
    static void openLogin(WayInFixture &app)
    {
        platform::Navigator *navigator = app.navigator.get();
        ApiConfig::setCurrentRouteProvider([navigator] { return navigator->currentRoute(); });
        platform::KeyValueStore::defaultBox().putBool(u"hasSeenOnboarding"_qs, true);
        (void)app.navigator->push(u"/login"_qs);
        QVERIFY(qobject_cast<LoginPage *>(app.page()));
        QTRY_VERIFY(app.find<QWidget>(u"signInButton"_qs)->isVisible());
    }
    static void type(WayInFixture &app, const QString &field, const QString &text)
    {
        auto *edit = app.find<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void click(WayInFixture &app, const QString &button)
    {
        auto *target = app.find<QAbstractButton>(button);
        QVERIFY2(target, qPrintable(button));
        QTest::mouseClick(target, Qt::LeftButton);
    }
    static LoginFeedbackDialog *dialog(WayInFixture &app)
    {
        return qobject_cast<LoginFeedbackDialog *>(app.navigator->topOverlayContent());
    }
    static QString dialogText(WayInFixture &app, const QString &name)
    {
        auto *text = dialog(app) ? dialog(app)->findChild<MyText *>(name) : nullptr;
        return text ? text->text() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _server = std::make_unique<DevServerFixture>(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            // The tables send many wrong passwords from one address; the attempt limit has its own test.
            options.signInFailureLimit = 0;
        });
    }
    void cleanupTestCase() { _server.reset(); }
    void init() { _server->clearRecordedRequests(); }

    void switchingTheAccountKindSwitchesTheFormAndKeepsTheText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("employeeTexts"); // label, hint, note
        QTest::addColumn<QStringList>("organizationTexts"); // label, hint, forgot link
        QTest::newRow("ar") << QLocale(QLocale::Arabic)
                            << QStringList {u"معرف الموظف"_qs, u"ادخل معرف الموظف (مثل EMP123)"_qs,
                                   u"يرجى استخدام بيانات الدخول المستلمة من إدارة المؤسسة"_qs}
                            << QStringList {u"البريد الالكتروني"_qs, u"ادخل البريد الالكتروني للمؤسسة"_qs,
                                   u"نسيت كلمة المرور؟"_qs};
        QTest::newRow("ckb")
            << QLocale(QLocale::CentralKurdish)
            << QStringList {u"ناسنامەی فەرمانبەر"_qs, u"ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)"_qs,
                   u"تکایە ئەو زانیارییەی چوونەژوورەوەت بەکاربهێنە کە لە بەڕێوەبەرایەتی دامەزراوە پێت دراوە"_qs}
            << QStringList {u"ئیمەیڵ"_qs, u"ئیمەیڵی دامەزراوە داخل بکە"_qs, u"وشەی نهێنیت لەبیرچووە؟"_qs};
    }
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

        QVERIFY(app.find<QPushButton>(u"employeeChip"_qs)->isChecked());
        QVERIFY(!app.find<QPushButton>(u"organizationChip"_qs)->isChecked());
        QCOMPARE(app.find<MyText>(u"identifierLabel"_qs)->text(), employeeTexts.at(0));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_qs)->placeholderText(), employeeTexts.at(1));
        QVERIFY(app.find<QWidget>(u"identifierPersonIcon"_qs));
        QCOMPARE(app.find<MyText>(u"employeeCredentialsNote"_qs)->text(), employeeTexts.at(2));
        QVERIFY(!app.find<QPushButton>(u"forgotPasswordLink"_qs));
        QVERIFY(!app.find<QPushButton>(u"createOrganizationLink"_qs));
        // The organisation chip sits on the right of the employee chip.
        QVERIFY(app.find<QPushButton>(u"organizationChip"_qs)->x() > app.find<QPushButton>(u"employeeChip"_qs)->x());
        testsupport::saveScreenshot(
            app.navigator->view(), u"login_%1.png"_qs.arg(QString::fromLatin1(QTest::currentDataTag())));

        type(app, u"identifierEdit"_qs, u"EMP123"_qs);
        type(app, u"passwordEdit"_qs, u"secret"_qs);
        click(app, u"organizationChip"_qs);
        QVERIFY(login->isOrganizationAccount.peek());
        QVERIFY(app.find<QPushButton>(u"organizationChip"_qs)->isChecked());
        QCOMPARE(app.find<MyText>(u"identifierLabel"_qs)->text(), organizationTexts.at(0));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_qs)->placeholderText(), organizationTexts.at(1));
        QVERIFY(app.find<QWidget>(u"identifierMailIcon"_qs));
        QCOMPARE(app.find<QPushButton>(u"forgotPasswordLink"_qs)->text(), organizationTexts.at(2));
        QVERIFY(app.find<QPushButton>(u"createOrganizationLink"_qs));
        QVERIFY(!app.find<MyText>(u"employeeCredentialsNote"_qs));
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_qs)->text(), u"EMP123"_qs);
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_qs)->text(), u"secret"_qs);
        if (locale.language() == QLocale::CentralKurdish)
            testsupport::saveScreenshot(app.navigator->view(), u"login_ckb_organization.png"_qs);
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    void aLanguageSwitchRedrawsThePageAndKeepsTheTypedText()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_qs);
        type(app, u"identifierEdit"_qs, u"boss@corp.iq"_qs);
        type(app, u"passwordEdit"_qs, u"secret"_qs);
        QCOMPARE(app.find<MyText>(u"languageMenuWord"_qs)->text(), u"زمان"_qs);
        QCOMPARE(app.find<MyText>(u"languageActiveName"_qs)->text(), u"· العربية"_qs);
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
        QCOMPARE(app.find<MyText>(u"languageMenuWord"_qs)->text(), u"اللغة"_qs);
        QCOMPARE(app.find<MyText>(u"languageActiveName"_qs)->text(), u"· کوردی (سۆرانی)"_qs);
        QCOMPARE(app.find<MyText>(u"identifierLabel"_qs)->text(), u"ئیمەیڵ"_qs);
        QCOMPARE(app.find<QPushButton>(u"signInButton"_qs)->text(), u"چوونەژوورەوە"_qs);
        QCOMPARE(app.find<QLineEdit>(u"identifierEdit"_qs)->text(), u"boss@corp.iq"_qs);
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_qs)->text(), u"secret"_qs);
        QVERIFY(platform::ControllerRegistry::instance().find<LoginController>()->isOrganizationAccount.peek());
    }

    void passwordVisibilityKeepsTheField()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        type(app, u"passwordEdit"_qs, u"  pass word "_qs);
        auto *edit = app.find<QLineEdit>(u"passwordEdit"_qs);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        click(app, u"passwordVisibilityButton"_qs);
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_qs), edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QCOMPARE(edit->text(), u"  pass word "_qs);
        click(app, u"passwordVisibilityButton"_qs);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
    }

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
            << true << managerEmail << demo("org_admin", "password") << u"email"_qs << managerEmail << u"org_admin"_qs
            << u"/branch/home"_qs;
        QTest::newRow("a point after the at sign is dropped, blanks trimmed")
            << true << u"  "_qs + QString(managerEmail).replace(u"@"_qs, u"@.."_qs) + u" "_qs
            << demo("org_admin", "password") << u"email"_qs << demo("org_admin", "email") << u"org_admin"_qs
            << u"/branch/home"_qs;
        QTest::newRow("employee number, trimmed, opens the employee home")
            << false << u" 1001 "_qs << u"Staff#1001"_qs << u"employee_number"_qs << u"1001"_qs << u"employee"_qs
            << u"/employee/home"_qs;
        QTest::newRow("branch administrator without a cached branch opens the branch list")
            << true << demo("branch_admin", "email") << demo("branch_admin", "password") << u"email"_qs
            << demo("branch_admin", "email") << u"branch_admin"_qs << u"/branches"_qs;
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
            click(app, u"organizationChip"_qs);
        type(app, u"identifierEdit"_qs, typed);
        type(app, u"passwordEdit"_qs, password);
        click(app, u"signInButton"_qs);
        QTRY_COMPARE(app.navigator->currentRoute(), route);
        QCOMPARE(app.navigator->pageRoutes().size(), 1);
        QVERIFY(!app.navigator->isDialogOpen());

        const auto request = _server->lastRequest("POST", "/auth/login");
        QVERIFY(request);
        const auto body = nlohmann::ordered_json::parse(request->body);
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(body.value(sentKey.toStdString(), "")), sent);
        QCOMPARE(QString::fromStdString(body.value("password", "")), password);

        auto &box = platform::KeyValueStore::defaultBox();
        const QString token = TokenStorage::accessToken().value_or(QString());
        QVERIFY(!token.isEmpty());
        QCOMPARE(box.getString(TokenStorage::kUserRoleKey), std::optional(role));
        QCOMPARE(box.getString(TokenStorage::kUserEmailKey), std::optional(sent));
        const auto claims = TokenStorage::decodeJwtPayload(token);
        QVERIFY(claims);
        QCOMPARE(box.getString(TokenStorage::kUserIdKey),
            std::optional(QString::fromStdString((*claims)["user_id"].get<std::string>())));
        QCOMPARE(box.getString(TokenStorage::kOrgIdKey),
            std::optional(QString::fromStdString((*claims)["org_id"].get<std::string>())));
        // The login route left with its controller.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<LoginController>());
    }

    void aPasswordOfBlanksIsSentUnchanged()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        type(app, u"identifierEdit"_qs, u"1001"_qs);
        type(app, u"passwordEdit"_qs, u"   "_qs);
        click(app, u"signInButton"_qs);
        QTRY_VERIFY(app.navigator->isDialogOpen());
        const auto request = _server->lastRequest("POST", "/auth/login");
        QVERIFY(request);
        QCOMPARE(nlohmann::ordered_json::parse(request->body).value("password", ""), std::string("   "));
    }

    void aCachedListOfAnotherUserIsDroppedAtSignIn()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        auto &box = platform::KeyValueStore::defaultBox();
        box.putString(u"branches_data"_qs, u"[{\"id\":\"old\",\"name\":\"فرع سابق\",\"active\":true}]"_qs);
        box.putString(u"last_branch_id"_qs, u"old"_qs);
        box.putString(u"branches_data_owner_id"_qs, u"previous-user"_qs);
        click(app, u"organizationChip"_qs);
        type(app, u"identifierEdit"_qs, demo("branch_admin", "email"));
        type(app, u"passwordEdit"_qs, demo("branch_admin", "password"));
        click(app, u"signInButton"_qs);
        QTRY_COMPARE(app.navigator->currentRoute(), u"/branches"_qs);
        // The branch list may keep its own list by then, never the other user's.
        QVERIFY(!box.getString(u"branches_data"_qs).value_or(QString()).contains(u"\"old\""_qs));
        QVERIFY(!box.contains(u"last_branch_id"_qs));
        QCOMPARE(box.getString(u"branches_data_owner_id"_qs), box.getString(TokenStorage::kUserIdKey));
    }

    void missingInputIsAskedForAndNothingIsSent_data()
    {
        QTest::addColumn<bool>("organization");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty asks for the password first")
            << false << QString() << QString() << u"يرجى إدخال كلمة المرور."_qs;
        QTest::newRow("blank employee number")
            << false << u"   "_qs << u"x"_qs << u"يرجى إدخال معرف الموظف (مثل EMP123)."_qs;
        QTest::newRow("blank e-mail") << true << u"  "_qs << u"x"_qs << u"يرجى إدخال البريد الإلكتروني للمؤسسة."_qs;
    }
    void missingInputIsAskedForAndNothingIsSent()
    {
        QFETCH(bool, organization);
        QFETCH(QString, identifier);
        QFETCH(QString, password);
        QFETCH(QString, message);
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        if (organization)
            click(app, u"organizationChip"_qs);
        type(app, u"identifierEdit"_qs, identifier);
        type(app, u"passwordEdit"_qs, password);
        click(app, u"signInButton"_qs);
        QTRY_VERIFY(dialog(app));
        QCOMPARE(dialogText(app, u"loginFeedbackTitle"_qs), u"تنبيه"_qs);
        QCOMPARE(dialogText(app, u"loginFeedbackMessage"_qs), message);
        QVERIFY(!platform::ControllerRegistry::instance().find<LoginController>()->isLoading.peek());
        QTest::mouseClick(dialog(app)->findChild<QPushButton *>(u"loginFeedbackOkButton"_qs), Qt::LeftButton);
        QVERIFY(!app.navigator->isDialogOpen());
        QCOMPARE(app.navigator->currentRoute(), u"/login"_qs);
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    void aFailedSignInIsExplained_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("organization");
        QTest::addColumn<Peer>("peer");
        QTest::addColumn<QString>("message");
        const QString emailHint = u"تحقق من البريد الإلكتروني وكلمة المرور."_qs;
        const QString numberHint = u"تحقق من معرف الموظف وكلمة المرور."_qs;
        QTest::newRow("wrong password: the server's Arabic text unchanged")
            << QLocale(QLocale::Arabic) << true << Peer::StandIn << emailHint + u"\n\nبيانات الدخول غير صحيحة"_qs;
        QTest::newRow("wrong password in Kurdish: Kurdish hint, server text unchanged")
            << QLocale(QLocale::CentralKurdish) << false << Peer::StandIn
            << u"ناسنامەی فەرمانبەر و وشەی نهێنی بپشکنە.\n\nبيانات الدخول غير صحيحة"_qs;
        QTest::newRow("too many wrong passwords: the server's Arabic text unchanged")
            << QLocale(QLocale::Arabic) << false << Peer::Throttled
            << numberHint + u"\n\nمحاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً"_qs;
        QTest::newRow("no answer in time: the client's Arabic time-out text")
            << QLocale(QLocale::Arabic) << false << Peer::Silent << numberHint + u"\n\n"_qs + kTimeoutMessage;
        QTest::newRow("refused connection: the connection reason")
            << QLocale(QLocale::Arabic) << true << Peer::Refused << emailHint + u"\n\n<refused>"_qs;
        QTest::newRow("refused connection in Kurdish") << QLocale(QLocale::CentralKurdish) << true << Peer::Refused
                                                       << u"ئیمەیڵ و وشەی نهێنی بپشکنە.\n\n<refused>"_qs;
        QTest::newRow("401 Unauthorized: wrong credentials, no navigation") << QLocale(
            QLocale::Arabic) << false << Peer::Unauthorized << numberHint + u"\n\nبيانات الدخول غير صحيحة."_qs;
        QTest::newRow("200 without a token: invalid answer")
            << QLocale(QLocale::Arabic) << false << Peer::NoToken << numberHint + u"\n\nاستجابة غير صالحة من الخادم"_qs;
    }
    void aFailedSignInIsExplained()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, organization);
        QFETCH(Peer, peer);
        QFETCH(QString, message);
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
            throttled.emplace(true, [](devserver::ServerOptions &options) { options.signInFailureLimit = 1; });
            QVERIFY(testsupport::DevServerHttp(*throttled).signIn("employee_number", "1001", "wrong").empty());
        }
        const QString refusedUrl = unusedPortUrl();
        const QString url = peer == Peer::StandIn ? _server->baseUrl()
            : peer == Peer::Throttled             ? throttled->baseUrl()
            : peer == Peer::Refused               ? refusedUrl
                                                  : scripted.baseUrl();
        WayInFixture app(url, locale);
        if (peer == Peer::Refused) // the transport's own text, which is Arabic in this build, passes unchanged
            message.replace(u"<refused>"_qs, testsupport::failureOf(CorvantileApiClient::get(u"/auth/me"_qs, false)));
        if (peer == Peer::Silent)
            ApiConfig::setRequestTimeoutForTesting(300ms);
        openLogin(app);
        auto &box = platform::KeyValueStore::defaultBox();
        box.putString(TokenStorage::kAccessTokenKey, u"earlier-token"_qs);
        if (organization)
            click(app, u"organizationChip"_qs);
        type(app, u"identifierEdit"_qs, organization ? demo("org_admin", "email") : u"1001"_qs);
        type(app, u"passwordEdit"_qs, u"not-the-password"_qs);
        click(app, u"signInButton"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog(app), 10000);
        auto *login = platform::ControllerRegistry::instance().find<LoginController>();
        QVERIFY(login->isLoading.peek());
        QCOMPARE(dialogText(app, u"loginFeedbackTitle"_qs),
            locale.language() == QLocale::Arabic ? u"لم ينجح تسجيل الدخول"_qs : u"چوونەژوورەوە سەرنەکەوت"_qs);
        QCOMPARE(dialogText(app, u"loginFeedbackMessage"_qs), message);
        if (peer == Peer::Refused && locale.language() == QLocale::CentralKurdish) {
            QCOMPARE(dialog(app)->findChild<QPushButton *>(u"loginFeedbackOkButton"_qs)->text(), u"باشە"_qs);
            testsupport::saveScreenshot(app.navigator->view(), u"login_failed_ckb.png"_qs);
        }
        // A press outside the card closes it too.
        QWidget *barrier = dialog(app)->parentWidget();
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!app.navigator->isDialogOpen());
        QVERIFY(!login->isLoading.peek());
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_qs});
        QCOMPARE(app.api.unauthorizedNavigations(), 0);
        // A refused sign-in carried no token, so a session stored before stays.
        QCOMPARE(TokenStorage::accessToken(), std::optional(u"earlier-token"_qs));
        QCOMPARE(app.find<QLineEdit>(u"passwordEdit"_qs)->text(), u"not-the-password"_qs);
    }

    void thePasswordIsMaskedWithDotsBehindTheAssetIcons()
    {
        WayInFixture app(u"http://127.0.0.1:9"_qs);
        openLogin(app);
        const auto same = [](const QPixmap &shown, const QString &asset) {
            const int size = qRound(shown.deviceIndependentSize().width());
            return !shown.isNull()
                && shown.toImage()
                == assetIcon(asset, AuthInputField::hintGrey(), size, shown.devicePixelRatio()).toImage();
        };
        QVERIFY(same(app.find<QLabel>(u"passwordLockIcon"_qs)->pixmap(), u"lock"_qs));
        auto *toggle = app.find<QToolButton>(u"passwordVisibilityButton"_qs);
        QVERIFY(same(toggle->icon().pixmap(toggle->iconSize()), u"eye_off"_qs));
        type(app, u"passwordEdit"_qs, u"secret"_qs);
        auto *edit = app.find<QLineEdit>(u"passwordEdit"_qs);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->displayText(), QString(6, QChar(0x2022)));
        click(app, u"passwordVisibilityButton"_qs);
        QCOMPARE(edit->displayText(), u"secret"_qs);
        QVERIFY(same(toggle->icon().pixmap(toggle->iconSize()), u"eye"_qs));
    }

    // Tapping a chip rebuilds the page; the new chips run the change of look over 200 ms from the old one.
    void theChipsAnimateAChangeOfKind()
    {
        WayInFixture app(u"http://127.0.0.1:9"_qs);
        openLogin(app);
        QVERIFY(!app.find<QPushButton>(u"organizationChip"_qs)->findChild<QVariantAnimation *>());
        click(app, u"organizationChip"_qs);
        QTRY_VERIFY(app.find<QPushButton>(u"organizationChip"_qs)->isChecked());
        auto *organization = app.find<QPushButton>(u"organizationChip"_qs);
        auto *employee = app.find<QPushButton>(u"employeeChip"_qs);
        auto *growing = organization->findChild<QVariantAnimation *>(u"chipAnimation"_qs);
        auto *fading = employee->findChild<QVariantAnimation *>(u"chipAnimation"_qs);
        QVERIFY(growing && fading);
        QCOMPARE(growing->duration(), LoginPage::kChipAnimationMs);
        QCOMPARE(LoginPage::kChipAnimationMs, 200);
        growing->pause();
        fading->pause();
        growing->setCurrentTime(0);
        fading->setCurrentTime(0);
        QCOMPARE(organization->property("selectedness").toDouble(), 0.0);
        QCOMPARE(employee->property("selectedness").toDouble(), 1.0);
        growing->setCurrentTime(100);
        fading->setCurrentTime(100);
        QCOMPARE(organization->property("selectedness").toDouble(), 0.5);
        QCOMPARE(employee->property("selectedness").toDouble(), 0.5);
        growing->setCurrentTime(200);
        fading->setCurrentTime(200);
        QCOMPARE(organization->property("selectedness").toDouble(), 1.0);
        QCOMPARE(employee->property("selectedness").toDouble(), 0.0);
        // Filled in the primary colour at the end, beside the label.
        const QImage chip = organization->grab().toImage();
        QCOMPARE(chip.pixelColor(chip.width() / 8, chip.height() / 2), AppColors::primary());
        QCOMPARE(organization->font().weight(), QFont::DemiBold);
        QCOMPARE(employee->font().weight(), QFont::Medium);
        testsupport::saveScreenshot(app.navigator->view(), u"login_organization_ar.png"_qs);
    }

    void theButtonWaitsWhileSigningIn()
    {
        ScriptedHttpPeer scripted;
        scripted.setAnswer({200, {}, {}, true, 0});
        WayInFixture app(scripted.baseUrl());
        ApiConfig::setRequestTimeoutForTesting(400ms);
        openLogin(app);
        type(app, u"identifierEdit"_qs, u"1001"_qs);
        type(app, u"passwordEdit"_qs, u"x"_qs);
        click(app, u"signInButton"_qs);
        QTRY_VERIFY(!app.find<QPushButton>(u"signInButton"_qs)->isEnabled());
        QVERIFY(app.find<QWidget>(u"signInProgress"_qs));
        QVERIFY(app.find<QPushButton>(u"signInButton"_qs)->text().isEmpty());
        // The kind can still change meanwhile; one request only.
        click(app, u"organizationChip"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog(app), 5000);
        QCOMPARE(scripted.requests().size(), 1);
        app.navigator->pop();
        QTRY_VERIFY(app.find<QPushButton>(u"signInButton"_qs)->isEnabled());
        QCOMPARE(app.find<QPushButton>(u"signInButton"_qs)->text(), u"تسجيل الدخول"_qs);
    }

    void failureReasons_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");
        const QLocale ar(QLocale::Arabic);
        QTest::newRow("empty: cannot reach") << ar << u"  "_qs << u"تعذر الاتصال بالخادم. حاول مرة أخرى."_qs;
        QTest::newRow("Arabic with a status passes unchanged")
            << ar << u" فشل تسجيل الدخول (500) "_qs << u"فشل تسجيل الدخول (500)"_qs;
        QTest::newRow("time-out comes before connection")
            << ar << u"Connection timed out"_qs
            << u"انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."_qs;
        QTest::newRow("timeout in one word")
            << ar << u"TimeoutException"_qs
            << u"انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."_qs;
        QTest::newRow("connection comes before 401")
            << ar << u"Network error 401"_qs << u"تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."_qs;
        QTest::newRow("failed host lookup")
            << ar << u"Failed host lookup: api"_qs << u"تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."_qs;
        QTest::newRow("unauthorized") << ar << u"Unauthorized"_qs << u"بيانات الدخول غير صحيحة."_qs;
        QTest::newRow("a bare 401 in Latin text") << ar << u"HTTP 401"_qs << u"بيانات الدخول غير صحيحة."_qs;
        QTest::newRow("anything else in Latin text")
            << ar << u"Internal Server Error"_qs << u"تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى."_qs;
        QTest::newRow("Kurdish unauthorized")
            << QLocale(QLocale::CentralKurdish) << u"unauthorized"_qs << u"زانیارییەکانی چوونەژوورەوە هەڵەیە."_qs;
        QTest::newRow("Kurdish anything else") << QLocale(QLocale::CentralKurdish) << u"bad"_qs
                                               << u"چوونەژوورەوە سەرنەکەوت. زانیارییەکان بپشکنە و دووبارە هەوڵ بدە."_qs;
    }
    void failureReasons()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        WayInFixture app(_server->baseUrl(), locale);
        QCOMPARE(LoginController::sanitizeLoginError(error), reason);
    }

    void emailTypoRepair_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("point after the at sign") << u"a@.b.iq"_qs << u"a@b.iq"_qs;
        QTest::newRow("several points in a row") << u" a@...b.iq "_qs << u"a@b.iq"_qs;
        QTest::newRow("two pairs at once") << u"x@.y@.z"_qs << u"x@y@z"_qs;
        QTest::newRow("only the pair, with blanks, leaves the at sign") << u"  @.  "_qs << u"@"_qs;
        QTest::newRow("case and form are left alone") << u"Boss@Corp"_qs << u"Boss@Corp"_qs;
    }
    void emailTypoRepair()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(LoginController::normalizeEmailTypo(typed), sent);
    }

    void forgottenPasswordOpensTheSupportChat()
    {
        testsupport::FakePlatformServices services;
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_qs);
        click(app, u"forgotPasswordLink"_qs);
        QTRY_COMPARE(services.urlLauncher->opened().size(), 1);
        QCOMPARE(services.urlLauncher->opened().first(), QUrl(u"https://wa.me/9647701112233"_qs));
        QVERIFY(_server->lastRequest("GET", "/app/support-contact"));
    }

    void forgottenPasswordFailureShowsInASnackbar()
    {
        testsupport::FakePlatformServices services;
        WayInFixture app(unusedPortUrl());
        openLogin(app);
        click(app, u"organizationChip"_qs);
        click(app, u"forgotPasswordLink"_qs);
        QTRY_VERIFY(app.navigator->snackbars().isShowing());
        const auto shown = app.navigator->snackbars().current();
        QCOMPARE(shown->title, u"تنبيه"_qs);
        QVERIFY(!shown->message.isEmpty());
        QVERIFY(!shown->message.startsWith(u"Exception: "_qs));
        QVERIFY(services.urlLauncher->opened().isEmpty());
    }

    void createOrganizationOpensTheWizardOverSignIn()
    {
        WayInFixture app(_server->baseUrl());
        openLogin(app);
        click(app, u"organizationChip"_qs);
        click(app, u"createOrganizationLink"_qs);
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/login"_qs, u"/signup/organization"_qs}));
    }
};

QTEST_MAIN(LoginFlowTest)
#include "tst_login_flow.moc"
