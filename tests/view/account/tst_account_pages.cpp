/*
 * Tests the pages reached from the account page: notification switches, password change, personal
 * information, privacy policy and photo preview. They are opened through the application's own
 * route table and talk to a local server that records requests, so a test can check both what the
 * user sees and the body that was sent. _push() and _openChangePassword() open a page and hand
 * back the page or its controller, and the screenshot helpers save the window as a picture.
 * Widgets are found again after a rebuild, since it may replace them. Server, session and window
 * are new for each data row.
 */
#include "controller/account/change_password_controller.h"
#include "controller/account/me_profile_controller.h"
#include "controller/account/privacy_policy_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "platform/controller_registry.h"
#include "platform/progress_ring.h"
#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"
#include "route_table.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"
#include "utils/app_colors.h"
#include "view/account/notification_settings_page.h"
#include "view/account/personal_info_page.h"
#include "view/account/privacy_policy_page.h"
#include "view/account/profile_avatar.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/window_fixture.h"
#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The server pointer is inherited from the base class; unlike the session and window below, it is
// filled by startStandIn().
class TestAccountPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Each function gets a fresh stand-in: saved switches, terms and passwords stay with the function that made
    // them, so any one runs alone or in any order.
    void init()
    {
        // Recording is switched on because the tests read sent bodies back through lastRequest(),
        // and also use its empty result to show that nothing was sent.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _window = std::make_unique<testsupport::WindowFixture>(QSize(420, 900));
        // These are the application's real routes, so pushing a path builds the real page along
        // with whatever its route sets up.
        _window->navigator->setRoutes(RouteTable::routes());
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // Each test starts in Arabic, which the expected texts rely on unless a test switches the
        // language itself.
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }
    // The order runs from user to provider: widgets first, then the session, then open
    // connections, and the server last. The base URL is cleared before the server it may point to
    // goes away.
    void cleanup()
    {
        _window.reset();
        _session.reset();
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }

    // The policy's update day is the organisation's, whatever the machine's zone.
    void policyUpdateDay_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("at");
        QTest::addColumn<QString>("shown");
        // A policy that was never updated has no time at all, and shows a dash in place of a date.
        QTest::newRow("no update time") << std::optional<QDateTime>() << u"—"_s;
        // Baghdad is three hours ahead of UTC, so 22:30 on 1 March is 01:30 on 2 March there.
        // Using the UTC day would give 2026/03/01 and fail.
        QTest::newRow("late evening UTC: next day in Baghdad")
            << std::optional<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(22, 30), QTimeZone::utc()))
            << u"2026/03/02"_s;
        // 02:00 UTC is 05:00 in Baghdad, still 1 March. On a machine set to UTC-5 it would be
        // 21:00 on 28 February, so formatting in the machine's own zone would fail there.
        QTest::newRow("small hours UTC: still the previous evening on the machine")
            << std::optional<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(2, 0), QTimeZone::utc())) << u"2026/03/01"_s;
    }
    // The formatter is static, so this test needs neither a page nor a signed-in user.
    void policyUpdateDay()
    {
        QFETCH(std::optional<QDateTime>, at);
        QFETCH(QString, shown);
        QCOMPARE(PrivacyPolicyPage::formatUpdatedAt(at), shown);
    }

    // Saves one switch successfully, then lets the other fail. The failed one must go back while
    // the saved one stays as it was saved, so a rollback to the defaults would not pass.
    void notificationSwitchSavesAtOnceAndRollsBackOnFailure()
    {
        _session->signInAs("org_admin");
        auto *page = _push<NotificationSettingsPage>(u"/account/notification-settings"_s);
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"employeeSwitch"_s));
        QAbstractButton *employee = page->findChild<QAbstractButton *>(u"employeeSwitch"_s);
        QVERIFY(employee->isChecked() && employee->isEnabled());
        // The widgets are looked up on each call, not captured, so the same lambda can be used on
        // both sides of a language switch.
        const auto words = [page] {
            QStringList shown {page->findChild<MyText *>(u"appBarTitle"_s)->text()};
            for (const QString &card : {u"managerSwitchCard"_s, u"employeeSwitchCard"_s})
                shown.append(page->findChild<QWidget *>(card)->findChild<MyText *>(u"toggleCardTitle"_s)->text());
            return shown;
        };
        QCOMPARE(words(), QStringList({u"الإشعارات"_s, u"تفعيل إشعارات المدير"_s, u"تفعيل إشعارات الموظف"_s}));
        _designScreenshot(page, u"notification_settings_ar.png"_s);
        awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
        platform::View::flushPendingRebuilds();
        QCOMPARE(words(),
            QStringList(
                {u"ئاگادارکردنەوەکان"_s, u"چالاککردنی ئاگاداریی بەڕێوەبەر"_s, u"چالاککردنی ئاگاداریی کارمەند"_s}));
        _designScreenshot(page, u"notification_settings_ckb.png"_s);
        awaitTask(LocaleController::find().setLocale(LocaleController::arabic()));
        platform::View::flushPendingRebuilds();
        // The language switches and the resizing for the screenshots may have replaced the button,
        // so the pointer from the start of the test is not used again.
        employee = page->findChild<QAbstractButton *>(u"employeeSwitch"_s);
        employee->click();
        QTRY_COMPARE(_snackbarMessage(), u"تم حفظ إعدادات الإشعارات"_s);
        const auto sent = _server->lastRequest("PATCH", "/auth/me/notification-settings");
        QVERIFY(sent);
        // Just the switch that was clicked is in the body; the manager's setting is not sent along
        // with it.
        COMPARE_JSON_BODY_ANY_ORDER(sent->body, R"({"push_employee_notifications_enabled":false})");
        // The shared profile follows the saved switches.
        QCOMPARE(platform::ControllerRegistry::instance()
                     .find<MeProfileController>()
                     ->profile.peek()
                     ->pushEmployeeNotificationsEnabled,
            false);

        // From here on saving fails. The manager switch is checked to be on first, because its
        // return to on is what shows the rollback.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        platform::View::flushPendingRebuilds();
        QAbstractButton *manager = page->findChild<QAbstractButton *>(u"managerSwitch"_s);
        QVERIFY(manager->isChecked());
        manager->click();
        QTRY_VERIFY(!_snackbarMessage().contains(u"تم حفظ"_s));
        platform::View::flushPendingRebuilds();
        // The switch is awaited as enabled before its state is read, so the check is made after
        // the failed save has finished.
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"managerSwitch"_s)->isEnabled());
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"managerSwitch"_s)->isChecked());
        // The employee switch was saved as off earlier, so it must still be off after the other
        // switch has rolled back.
        QTRY_VERIFY(!page->findChild<QAbstractButton *>(u"employeeSwitch"_s)->isChecked());
    }

    // The switches' defaults never show for a failed load: they would read as the stored choice.
    void failedLoadShowsNoSwitchesUntilRetrySucceeds()
    {
        _session->signInAs("employee");
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        auto *page = _push<NotificationSettingsPage>(u"/account/notification-settings"_s);
        QTRY_VERIFY(page->findChild<QPushButton *>(u"retryButton"_s));
        // The failure view and the missing switches are checked together: a page that showed the
        // error beside switches at their defaults would fail here.
        QVERIFY(page->findChild<QWidget *>(u"notificationSettingsLoadFailure"_s));
        QVERIFY(!page->findChild<QAbstractButton *>(u"managerSwitch"_s));
        QVERIFY(!page->findChild<QAbstractButton *>(u"employeeSwitch"_s));
        QVERIFY(!page->findChild<QLabel *>(u"errorText"_s)->text().isEmpty());
        // The server is made reachable before the click, since the retry sends its request to the
        // base URL in force at that time.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        page->findChild<QPushButton *>(u"retryButton"_s)->click();
        QTRY_VERIFY(!page->findChild<QPushButton *>(u"retryButton"_s));
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"employeeSwitch"_s));
        // Being enabled is checked on its own, as a switch can be present and still not accept a
        // click.
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"employeeSwitch"_s)->isEnabled());
    }

    // Covers a page that is waiting for the shared profile when that controller is removed. It
    // must then load the settings itself, because the answer it was waiting for can no longer
    // come.
    void notificationSettingsLoadThemselvesWhenTheSharedProfileGoesWhileLoading()
    {
        _session->signInAs("org_admin");
        // The shared profile's load hangs on a peer that never answers.
        testsupport::ScriptedHttpPeer silentPeer;
        testsupport::ScriptedHttpPeer::Answer silent;
        silent.silent = true;
        silentPeer.setAnswer(silent);
        ApiConfig::setBaseUrlForTesting(silentPeer.baseUrl());
        auto &registry = platform::ControllerRegistry::instance();
        registry.lazyPut<MeProfileController>();
        // Looking the controller up starts its load, and this confirms that it is still under way
        // before the page is opened.
        QVERIFY(registry.find<MeProfileController>()->isLoading.peek());
        auto *page = _push<NotificationSettingsPage>(u"/account/notification-settings"_s);
        // Once the peer has received a request, the load is known to be hanging on an answer and
        // not merely waiting to be sent. The short wait after it gives the page a chance to show
        // switches too early.
        QTRY_VERIFY(!silentPeer.requests().isEmpty());
        QTest::qWait(50);
        QVERIFY(!page->findChild<QAbstractButton *>(u"employeeSwitch"_s));

        // The URL is changed before the removal, so that a load started by the removal goes to the
        // real server and not to the silent peer.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QVERIFY(registry.remove<MeProfileController>());
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"employeeSwitch"_s));
        QTRY_VERIFY(page->findChild<QAbstractButton *>(u"employeeSwitch"_s)->isEnabled());
        QVERIFY(_server->lastRequest("GET", "/auth/me"));
    }

    // The rows fix the order of the checks: empty fields first, then the length of the new
    // password, then whether both entries match. Each row breaks a rule and names the one message
    // expected.
    void changePasswordChecksInOrder_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("message");
        QTest::newRow("current blank") << QString() << u"abcdef"_s << u"abcdef"_s << u"يرجى ملء جميع الحقول"_s;
        // Six blanks would pass the length check of six characters, so this message shows that a
        // field holding only blanks is treated as empty before its length is looked at.
        QTest::newRow("six blanks count as empty") << u"x"_s << u"      "_s << u"      "_s << u"يرجى ملء جميع الحقول"_s;
        // Five is the longest length still refused; the six characters in the next rows are
        // enough.
        QTest::newRow("five characters") << u"x"_s << u"abcde"_s << u"abcde"_s
                                         << u"كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل"_s;
        // Both rules are broken here, three characters and two different entries, and the length
        // message has to win.
        QTest::newRow("short one also differs: length first")
            << u"x"_s << u"abc"_s << u"abd"_s << u"كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل"_s;
        QTest::newRow("last character differs")
            << u"x"_s << u"abcdef"_s << u"abcdeg"_s << u"كلمة المرور الجديدة غير متطابقة"_s;
        // Seven characters against six: the entries are compared as typed, because trimming them
        // first would make them equal.
        QTest::newRow("trailing blank is part of it")
            << u"x"_s << u"abcdef "_s << u"abcdef"_s << u"كلمة المرور الجديدة غير متطابقة"_s;
    }
    void changePasswordChecksInOrder()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, repeated);
        QFETCH(QString, message);
        _session->signInAs("employee");
        ChangePasswordController &c = _openChangePassword(current, fresh, repeated);
        awaitTask(c.submit());
        QCOMPARE(_snackbarMessage(), message);
        // The checks run before sending, so a refused form must not reach the server at all.
        QVERIFY(!_server->lastRequest("POST", "/auth/change-password"));
    }

    // The new password passes the local checks, so the request really goes out and the message
    // comes from the server's answer. The user stays on the page and the form is ready to be sent
    // again.
    void wrongCurrentPasswordShowsTheServersDetail()
    {
        _session->signInAs("employee");
        ChangePasswordController &c = _openChangePassword(u"not-it"_s, u"abcdef"_s, u"abcdef"_s);
        awaitTask(c.submit());
        QCOMPARE(_window->navigator->snackbars().current()->title, u"خطأ"_s);
        QCOMPARE(_snackbarMessage(), u"كلمة المرور الحالية غير صحيحة"_s);
        QCOMPARE(_window->navigator->currentRoute(), u"/branch/change-password"_s);
        QVERIFY(!c.isSubmitting.peek());
    }

    // Goes through the three fields one at a time, first masked and then shown. The first picture
    // is taken before any eye is clicked, and the last one when all three fields are showing their
    // text.
    void passwordFieldsMaskWithDotsAndShowTheAssetIcons()
    {
        _session->signInAs("employee");
        _openChangePassword(u"abc"_s, u"abcdef"_s, u"abcdef"_s);
        QWidget *page = _window->navigator->currentPage();
        _screenshot(page, u"change_password_masked_ar.png"_s);
        const QColor grey(0x94, 0xA3, 0xB8);
        // Compares pixel by pixel with the asset drawn at the same colour, size and device pixel
        // ratio; with another ratio the images would differ in size. The null check comes first so
        // that a label without an icon can't match an icon that failed to draw.
        const auto same = [](const QPixmap &shown, const QString &asset, const QColor &colour, int size) {
            return !shown.isNull()
                && shown.toImage() == assetIcon(asset, colour, size, shown.devicePixelRatio()).toImage();
        };
        for (const QString &name : {u"currentPasswordField"_s, u"newPasswordField"_s, u"confirmPasswordField"_s}) {
            auto *edit = page->findChild<QLineEdit *>(name);
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            // The displayed text must be one bullet for each character typed, whatever mask
            // character the platform's style would choose.
            QCOMPARE(edit->displayText(), QString(edit->text().size(), QChar(0x2022)));
            QVERIFY(same(page->findChild<QLabel *>(name + u"Lock"_s)->pixmap(), u"lock"_s, grey, 20));
            auto *eye = page->findChild<QToolButton *>(name + u"Eye"_s);
            QVERIFY(same(eye->icon().pixmap(20), u"eye_off"_s, grey, 20));
            // The eye shows the text in the same field, which keeps what was typed.
            eye->click();
            platform::View::flushPendingRebuilds();
            // The rebuild must keep the very same line edit: a new one would lose the cursor, and
            // perhaps the text.
            QCOMPARE(page->findChild<QLineEdit *>(name), edit);
            QCOMPARE(edit->echoMode(), QLineEdit::Normal);
            QCOMPARE(edit->displayText(), edit->text());
            QVERIFY(same(eye->icon().pixmap(20), u"eye"_s, grey, 20));
        }
        _screenshot(page, u"change_password_ar.png"_s);
    }

    // Uses a wrong current password on purpose. A successful change would leave the page, and
    // there would be no button left on which to see the ring disappear.
    void theSubmitButtonTurnsItsRingWhileSending()
    {
        _session->signInAs("employee");
        ChangePasswordController &c = _openChangePassword(u"not-it"_s, u"abcdef"_s, u"abcdef"_s);
        QWidget *page = _window->navigator->currentPage();
        QVERIFY(!page->findChild<platform::ProgressRing *>());
        // The task is held and not awaited yet, so the page can be examined while the request is
        // still open.
        auto sending = c.submit();
        platform::View::flushPendingRebuilds();
        auto *submit = page->findChild<QPushButton *>(u"submitButton"_s);
        QVERIFY(!submit->isEnabled());
        // The caption gives way to the ring, which is searched for inside the button and not
        // merely somewhere on the page.
        QVERIFY(submit->text().isEmpty());
        auto *ring = submit->findChild<platform::ProgressRing *>(u"submitProgress"_s);
        QVERIFY(ring);
        QCOMPARE(ring->color(), QColor(Qt::white));
        // Shows and lays out the rebuilt page without running a rebuild that the answer may have asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(ring->isTurning());
        QVERIFY(_window->navigator->view()->grab().save(
            QDir(testsupport::artifactsDir()).filePath(u"change_password_busy_ar.png"_s)));
        // Only now is the answer waited for. The button is then looked up again and must be back
        // to its caption, with no ring left on the page.
        awaitTask(std::move(sending));
        platform::View::flushPendingRebuilds();
        submit = page->findChild<QPushButton *>(u"submitButton"_s);
        QVERIFY(submit->isEnabled());
        QCOMPARE(submit->text(), u"تغيير كلمة المرور"_s);
        QVERIFY(!page->findChild<platform::ProgressRing *>());
    }

    // The roles differ in the organisation fields: the manager may edit and send the
    // organisation's name, while the branch administrator gets no such field and must not send it.
    void personalInfoSaveBarFollowsTheFormAndSendsTheRolesBody_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<bool>("sendsOrganization");
        QTest::newRow("organisation manager") << QByteArray("org_admin") << true;
        QTest::newRow("branch administrator") << QByteArray("branch_admin") << false;
    }
    void personalInfoSaveBarFollowsTheFormAndSendsTheRolesBody()
    {
        QFETCH(QByteArray, role);
        QFETCH(bool, sendsOrganization);
        _session->signInAs(role.toStdString());
        auto *page = _push<PersonalInfoPage>(u"/branch/personal-info"_s);
        QTRY_VERIFY(page->findChild<QPushButton *>(u"editButton"_s));
        page->findChild<QPushButton *>(u"editButton"_s)->click();
        platform::View::flushPendingRebuilds();
        QVERIFY(page->findChild<QLineEdit *>(u"displayNameField"_s));
        // Entering edit mode is not a change in itself, so there is nothing to save yet.
        QVERIFY(!page->findChild<QPushButton *>(u"saveButton"_s));
        QCOMPARE(page->findChild<QLineEdit *>(u"organizationNameField"_s) != nullptr, sendsOrganization);

        auto *job = page->findChild<QLineEdit *>(u"jobTitleField"_s);
        const QString before = job->text();
        // Typing one character makes the form differ from the loaded profile, and deleting it
        // below makes them equal again. The save button has to follow both, so the page compares
        // values instead of remembering that something was touched.
        QTest::keyClicks(job, u"x"_s);
        platform::View::flushPendingRebuilds();
        QVERIFY(page->findChild<QPushButton *>(u"saveButton"_s));
        _screenshot(page, u"personal_info_editing_%1_ar.png"_s.arg(QString::fromLatin1(role)));
        // The field is found again after each rebuild; the pointer from before may belong to a
        // widget that has been replaced.
        job = page->findChild<QLineEdit *>(u"jobTitleField"_s);
        QTest::keyClick(job, Qt::Key_Backspace);
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->findChild<QPushButton *>(u"saveButton"_s));

        job = page->findChild<QLineEdit *>(u"jobTitleField"_s);
        job->clear();
        QTest::keyClicks(job, u"Lead"_s);
        platform::View::flushPendingRebuilds();
        page->findChild<QPushButton *>(u"saveButton"_s)->click();
        QTRY_COMPARE(_snackbarMessage(), u"تم حفظ التعديلات"_s);
        platform::View::flushPendingRebuilds();
        // After saving, the page is out of edit mode: the edit button is back and the job title is
        // a plain label with the new value.
        QVERIFY(page->findChild<QPushButton *>(u"editButton"_s));
        QCOMPARE(page->findChild<QLabel *>(u"jobTitleValue"_s)->text(), u"Lead"_s);
        const auto sent = _server->lastRequest("PATCH", "/auth/me");
        QVERIFY(sent);
        const auto json = nlohmann::json::parse(sent->body);
        // The field shown on the form and the key in the body must agree for both roles, so hiding
        // the field alone is not enough.
        QCOMPARE(json.contains("organization_name"), sendsOrganization);
        QVERIFY(json.contains("job_title"));
        if (!sendsOrganization)
            QVERIFY(!json.contains("business_activity"));
        Q_UNUSED(before);
    }

    // An employee may look at the information and change the photo, but gets neither an edit nor a
    // save button.
    void personalInfoForEmployeesIsReadOnly()
    {
        _session->signInAs("employee");
        auto *page = _push<PersonalInfoPage>(u"/branch/personal-info"_s);
        // The value appears only after the profile has loaded; checking for missing buttons before
        // that would pass for any role.
        QTRY_VERIFY(page->findChild<QLabel *>(u"fullNameValue"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"editButton"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"saveButton"_s));
        QVERIFY(page->findChild<QPushButton *>(u"changePhotoButton"_s));
        QVERIFY(page->findChild<QLabel *>(u"branchValue"_s));
        _screenshot(page, u"personal_info_ar.png"_s);
        // The page is Arabic in both languages: in Kurdish it shows the same captions and the same name.
        const auto shows = [page](const QString &text) {
            const QList<QLabel *> labels = page->findChildren<QLabel *>();
            return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *l) { return l->text() == text; });
        };
        awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChild<QLabel *>(u"fullNameValue"_s)->text(), u"محمد علي الساعدي"_s);
        QVERIFY(shows(u"الاسم الكامل"_s));
        QVERIFY(shows(u"المسمى الوظيفي"_s));
        _screenshot(page, u"personal_info_ckb.png"_s);
        awaitTask(LocaleController::find().setLocale(LocaleController::arabic()));
    }

    // Only app_admin gets the edit and delete buttons. org_admin is included because managing an
    // organisation does not extend to the application's policy.
    void privacyEditAndDeleteOnlyForTheApplicationAdministrator_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<bool>("controls");
        QTest::newRow("app_admin") << QByteArray("app_admin") << true;
        QTest::newRow("org_admin") << QByteArray("org_admin") << false;
        QTest::newRow("employee") << QByteArray("employee") << false;
    }
    void privacyEditAndDeleteOnlyForTheApplicationAdministrator()
    {
        QFETCH(QByteArray, role);
        QFETCH(bool, controls);
        _session->signInAs(role.toStdString());
        auto &registry = platform::ControllerRegistry::instance();
        registry.lazyPut<MeProfileController>();
        MeProfileController *me = registry.find<MeProfileController>();
        // The profile, and with it the role, is loaded before the page opens. A missing button
        // then means the role was refused, and not that the role was still unknown.
        QTRY_VERIFY(me->profile.peek());
        auto *page = _push<PrivacyPolicyPage>(u"/privacy-policy"_s);
        QTRY_VERIFY(!page->findChild<QWidget *>(u"loadingIndicator"_s));
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChild<QToolButton *>(u"editPolicyButton"_s) != nullptr, controls);
        QCOMPARE(page->findChild<QToolButton *>(u"deletePolicyButton"_s) != nullptr, controls);
    }

    // Tries a blank title first and then a valid one in the same sheet, so it also shows that a
    // refusal leaves the editor open and usable.
    void privacySaveSendsTheBodyAsTypedAndRefusesABlankTitle()
    {
        _session->signInAs("app_admin");
        auto &registry = platform::ControllerRegistry::instance();
        registry.lazyPut<MeProfileController>();
        QTRY_VERIFY(registry.find<MeProfileController>()->profile.peek());
        auto *page = _push<PrivacyPolicyPage>(u"/privacy-policy"_s);
        QTRY_VERIFY(!page->findChild<QWidget *>(u"loadingIndicator"_s));
        (void)page->openEditor();
        QTRY_VERIFY(_window->navigator->isBottomSheetOpen());
        // Kept for the whole test. The refusal dialog opens above the sheet and is popped alone,
        // so this pointer still leads to the same editor fields afterwards.
        QWidget *sheet = _window->navigator->topOverlayContent();
        sheet->findChild<QLineEdit *>(u"editorTitle"_s)->setText(u"   "_s);
        sheet->findChild<QPushButton *>(u"editorSave"_s)->click();
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        // Three blanks count as no title, and the refusal has to come before anything is sent.
        QVERIFY(!_server->lastRequest("PUT", "/app/privacy-policy"));
        _window->navigator->pop();
        QTRY_VERIFY(!_window->navigator->isDialogOpen());

        // The two blanks at each end and the empty line must survive the trip to the server. The
        // text also carries both numbering styles, "1." and "2)", for the section count below.
        const QString body = u"  مقدمة\n1. الحساب\n- بند أول\n\n2) البيانات\nنص  "_s;
        sheet->findChild<QLineEdit *>(u"editorTitle"_s)->setText(u"  شروطنا  "_s);
        sheet->findChild<QPlainTextEdit *>(u"editorBody"_s)->setPlainText(body);
        sheet->findChild<QPushButton *>(u"editorSave"_s)->click();
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        // A dialog opens after a successful save as well. What tells it apart from the refusal is
        // that the sheet has closed beneath it.
        QVERIFY(!_window->navigator->isBottomSheetOpen());
        const auto sent = _server->lastRequest("PUT", "/app/privacy-policy");
        QVERIFY(sent);
        const auto json = nlohmann::json::parse(sent->body);
        // The title is trimmed before sending, while the body is compared with exactly what was
        // typed.
        QCOMPARE(QString::fromStdString(json["title"].get<std::string>()), u"شروطنا"_s);
        QCOMPARE(QString::fromStdString(json["body"].get<std::string>()), body);
        _window->navigator->pop();
        platform::View::flushPendingRebuilds();
        QTRY_COMPARE(page->findChild<QLabel *>(u"policyTitle"_s)->text(), u"شروطنا"_s);
        // The two numbered headings give two sections; the introduction before them does not count
        // as one.
        QTRY_COMPARE(page->findChildren<QWidget *>(u"policySection"_s).size(), 2);
        // The save time is not known to the test, so the expected line is built from the policy
        // the page holds, using the same formatter as the page.
        const QString updated
            = u"تاريخ التحديث: "_s + PrivacyPolicyPage::formatUpdatedAt(page->controller().policy.peek()->updatedAt);
        QCOMPARE(page->findChild<QLabel *>(u"policyUpdatedAt"_s)->text(), updated);
        _designScreenshot(page, u"privacy_policy_ar.png"_s);
        awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
        platform::View::flushPendingRebuilds();
        // The page reads the same in the Kurdish interface.
        QCOMPARE(page->findChild<QLabel *>(u"policyUpdatedAt"_s)->text(), updated);
        _designScreenshot(page, u"privacy_policy_ckb.png"_s);
        awaitTask(LocaleController::find().setLocale(LocaleController::arabic()));
    }

    // Clicks the real button instead of calling submit(), which also covers its connection to the
    // controller.
    void successGoesBackAndSendsThePasswordAsTyped()
    {
        _session->signInAs("employee");
        ChangePasswordController &c = _openChangePassword(u"Staff#1001"_s, u" New#Pass1 "_s, u" New#Pass1 "_s);
        auto *submit = _window->navigator->currentPage()->findChild<QPushButton *>(u"submitButton"_s);
        submit->click();
        QTRY_COMPARE(_snackbarMessage(), u"تم تغيير كلمة المرور بنجاح"_s);
        // The page was pushed on top of home, so being back there shows that it closed itself.
        QCOMPARE(_window->navigator->currentRoute(), u"/home"_s);
        const auto sent = _server->lastRequest("POST", "/auth/change-password");
        QVERIFY(sent);
        // Searching the raw body with the quotes right next to the blanks proves that neither end
        // was trimmed.
        QVERIFY(QByteArray::fromStdString(sent->body).contains(R"("new_password":" New#Pass1 ")"));
        Q_UNUSED(c);
    }

    // Without a photo, the preview says so in dark text on a white card over the dimmed page.
    void photoPreviewWithoutAPhotoShowsItsMessageOnAWhiteCard()
    {
        _session->signInAs("employee");
        auto *page = _push<PersonalInfoPage>(u"/branch/personal-info"_s);
        // The avatar is part of the loaded page, so waiting for it keeps the preview from opening
        // over a page that is still loading.
        QTRY_VERIFY(page->findChild<QPushButton *>(u"avatarButton"_s));
        ProfileAvatar::openPreview(std::nullopt);
        QWidget *preview = nullptr;
        // The overlay may not be there at once, so each try asks the navigator again and stores
        // the result for use below.
        QTRY_VERIFY((preview = _window->navigator->topOverlayContent()) != nullptr);
        auto *card = preview->findChild<QWidget *>(u"noPhotoCard"_s);
        QVERIFY(card);
        // The card needs a real size before it is grabbed: the sampling points are worked out from
        // its width and height.
        QTRY_VERIFY(card->isVisible() && card->width() > 0);
        const QImage drawn = card->grab().toImage();
        // The samples lie four pixels inside the middle of the top and left edges, where the
        // card's background is read and not the message in its centre.
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, 4), AppColors::surface());
        QCOMPARE(drawn.pixelColor(4, drawn.height() / 2), AppColors::surface());
        _screenshot(page, u"personal_info_photo_preview_ar.png"_s);
        _window->navigator->closeOverlay(preview);
    }

private:
    // Opens a route and returns its page as the expected type. The cast gives null when the route
    // builds another type, and that is recorded as a failure.
    template <class Page> Page *_push(const QString &route)
    {
        (void)_window->navigator->push(route);
        platform::View::flushPendingRebuilds();
        auto *page = qobject_cast<Page *>(_window->navigator->currentPage());
        // QVERIFY contains a plain return, which a function returning a pointer can't compile,
        // hence the lambda around it.
        [&] { QVERIFY(page); }();
        return page;
    }
    // Opens the form, fills it in and returns its controller, so a test can either await submit()
    // directly or click the button.
    ChangePasswordController &_openChangePassword(const QString &current, const QString &fresh, const QString &repeated)
    {
        (void)_window->navigator->push(u"/branch/change-password"_s);
        platform::View::flushPendingRebuilds();
        // Looked up after the push, since opening the page is what brings this controller into use
        // here.
        auto &c = *platform::ControllerRegistry::instance().find<ChangePasswordController>();
        QWidget *page = _window->navigator->currentPage();
        // Typed as key events, which a line edit treats as the user's own input; setText() would
        // not emit textEdited. An empty string types nothing and leaves the field blank.
        QTest::keyClicks(page->findChild<QLineEdit *>(u"currentPasswordField"_s), current);
        QTest::keyClicks(page->findChild<QLineEdit *>(u"newPasswordField"_s), fresh);
        QTest::keyClicks(page->findChild<QLineEdit *>(u"confirmPasswordField"_s), repeated);
        return c;
    }
    // Gives an empty string when no snackbar is up, so tests can poll the message without checking
    // for null each time.
    QString _snackbarMessage() const
    {
        const auto current = _window->navigator->snackbars().current();
        return current ? current->message : QString();
    }
    // At the design size, where the scaled texts read as on the desktop; the page is rebuilt for it.
    void _designScreenshot(QWidget *page, const QString &name)
    {
        QWidget *view = _window->navigator->view();
        const QSize size = view->size();
        view->resize(1280, 720);
        // Puts the window back to its earlier size when the function ends, so the rest of the test
        // goes on at 420 by 900.
        const auto restore = qScopeGuard([view, size] { view->resize(size); });
        _screenshot(page, name);
    }
    // The page argument is unused because the navigator's whole view is saved, which brings
    // overlays such as the photo preview into the picture.
    void _screenshot(QWidget *, const QString &name)
    {
        // Lets the event loop run for a moment so that pending work can finish; the rebuilds it
        // asked for are then carried out before the picture is taken.
        QTest::qWait(200);
        platform::View::flushPendingRebuilds();
        // Shows and lays out the rebuilt page without running a rebuild that the answer may have asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(_window->navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
    }

    // Comes before the window so that, even without cleanup(), the window would be destroyed
    // first.
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;
};

// Supplies main() with an application object. The moc file is included after the class because the
// class is defined in this source and not in a header.
QTEST_MAIN(TestAccountPages)
#include "tst_account_pages.moc"
