#include "controller/account/me_profile_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/settings/reward_points_settings_controller.h"
#include "core/api_config.h"
#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"
#include "route_table.h"
#include "routes.h"
#include "support/app_session.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"
#include "view/settings/reward_points_settings_page.h"
#include "widget/window_fixture.h"

#include "database.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestRewardPointsSettingsPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording has to be on, because the save tests ask the server for the last PATCH it
        // received.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
    }
    void cleanupTestCase()
    {
        // Connections are closed while the server still exists; the base URL is dropped next and
        // the server goes last.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    void init()
    {
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _window = std::make_unique<testsupport::WindowFixture>(QSize(1280, 800));
        _window->navigator->setRoutes(RouteTable::routes());
        // LocaleController::find() two lines down needs the controller registered first.
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // Waits for the switch to finish, so a page opened by the test is built with Arabic texts.
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::arabic()));
        _setPrice(1000);
        // Requests left by an earlier test would otherwise answer lastRequest; the invalid price
        // test expects to find no PATCH at all.
        _server->clearRecordedRequests();
    }
    void cleanup()
    {
        // A test may have left the URL on a peer that ended with it, or on a dead port. The window
        // is torn down before the session its pages worked with.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        _window.reset();
        _session.reset();
    }

    void editRightFollowsTheSignedInRole_data()
    {
        // The profile column is a word for _profileAs: a role, or one of the two bracketed states.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("organisation manager") << u"org_admin"_s << true;
        QTest::newRow("branch administrator") << u"branch_admin"_s << true;
        QTest::newRow("employee") << u"employee"_s << false;
        // A profile is loaded here too; only its role is then replaced by the empty text.
        QTest::newRow("empty role") << u""_s << false;
        QTest::newRow("no profile controller") << u"(none)"_s << false;
        QTest::newRow("no profile loaded yet") << u"(pending)"_s << false;
    }

    void editRightFollowsTheSignedInRole()
    {
        QFETCH(QString, profile);
        QFETCH(bool, canEdit);
        // Every row signs in to the server as the manager, so the price loads even where the page
        // is locked. Only the profile held by the client differs.
        _session->signInAs("org_admin");
        _profileAs(profile);
        // The rule is checked on its own before the page that applies it is opened.
        QCOMPARE(RewardPointsSettingsController::canEdit(), canEdit);
        QWidget *page = _open();
        QCOMPARE(_field(page)->text(), u"1000"_s);
        QCOMPARE(_field(page)->isReadOnly(), !canEdit);
        QCOMPARE(page->findChild<QWidget *>(u"lockBanner"_s) != nullptr, !canEdit);
        // A locked page has no save button at all, not a disabled one, so the check is for
        // existence.
        QCOMPARE(page->findChild<QPushButton *>(u"saveButton"_s) != nullptr, canEdit);
        // Ten points at the stored price: 10 x 1000 = 10,000.
        QCOMPARE(page->findChild<QLabel *>(u"rewardExampleLine"_s)->text(), u"10 نقاط = 10,000 د.ع"_s);
        if (profile == u"org_admin"_s)
            _screenshot(u"reward_points_editable_ar.png"_s);
        if (profile == u"employee"_s) {
            QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
            _screenshot(u"reward_points_locked_ckb.png"_s);
        }
    }

    void typingFollowsInTheExampleAndSaveClosesThePage()
    {
        _session->signInAs("org_admin");
        _profileAs(u"org_admin"_s);
        QWidget *page = _open();
        QLineEdit *field = _field(page);
        // An empty text only clears the field; with no price there is nothing to work out, so the
        // example hides.
        _type(field, {});
        QVERIFY(!page->findChild<QWidget *>(u"rewardExampleBox"_s)->isVisibleTo(page));
        // The thousands comma is accepted: "1,500" counts as 1500, the example becomes 10 x 1500 =
        // 15,000, and the body further down carries 1500.0.
        QTest::keyClicks(field, u"1,500"_s);
        QCOMPARE(page->findChild<QLabel *>(u"rewardExampleLine"_s)->text(), u"10 نقاط = 15,000 د.ع"_s);
        QVERIFY(page->findChild<QWidget *>(u"rewardExampleBox"_s)->isVisibleTo(page));
        QCOMPARE(QApplication::focusWidget(), field); // typing does not rebuild the field away
        _click(page, u"saveButton"_s);
        // A successful save leaves the page, so from here on only the navigator and the server are
        // asked, not the page pointer.
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
        const auto shown = _window->navigator->snackbars().current();
        QVERIFY(shown);
        QCOMPARE(shown->title, u"تم"_s);
        QCOMPARE(shown->message, u"تم حفظ إعدادات النقاط"_s);
        QCOMPARE(shown->position, platform::Snackbar::Position::Top);
        QCOMPARE(QString::fromStdString(_server->lastRequestJson("PATCH", "/organizations/reward-points").dump()),
            uR"({"reward_point_iqd_value":1500.0})"_s);
        _screenshot(u"reward_points_saved_ar.png"_s);
    }

    void invalidPriceWarnsAndSendsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("a lone point") << u"."_s;
        QTest::newRow("two points") << u"1.2.3"_s;
    }

    void invalidPriceWarnsAndSendsNothing()
    {
        QFETCH(QString, typed);
        _session->signInAs("org_admin");
        _profileAs(u"org_admin"_s);
        QWidget *page = _open();
        _type(_field(page), typed);
        _click(page, u"saveButton"_s);
        const auto shown = _window->navigator->snackbars().current();
        QVERIFY(shown);
        QCOMPARE(shown->title, u"تنبيه"_s);
        QCOMPARE(shown->message, u"مقدار المكافأة غير صالح"_s);
        QCOMPARE(shown->position, platform::Snackbar::Position::Top);
        // Waits until no such PATCH is on its way, so the check below cannot pass merely because a
        // request was still to arrive.
        QVERIFY(testsupport::drainLeavesNothingInFlight("PATCH", u"/organizations/reward-points"_s));
        QVERIFY(!_server->lastRequest("PATCH", "/organizations/reward-points"));
        QCOMPARE(_window->navigator->currentRoute(), routes::branchRewardPointsSettings);
    }

    void branchAdministratorsSaveIsRefusedByTheServer()
    {
        _session->signInAs("branch_admin");
        _profileAs(u"branch_admin"_s);
        QWidget *page = _open();
        _type(_field(page), u"2000"_s);
        _click(page, u"saveButton"_s);
        // The refusal comes with the server's answer, hence the retrying check; current() is
        // tested first because no snackbar may be there yet.
        QTRY_VERIFY(_window->navigator->snackbars().current()
            && _window->navigator->snackbars().current()->title == u"تنبيه"_s);
        QCOMPARE(_window->navigator->snackbars().current()->message, u"ليست لديك صلاحية لهذا الإجراء"_s);
        QCOMPARE(_window->navigator->currentRoute(), routes::branchRewardPointsSettings);
        // After a refusal the form can be used again: the button comes back and the typed 2000 is
        // not replaced by the stored 1000.
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveButton"_s)->isEnabled());
        QTRY_COMPARE(_field(page)->text(), u"2000"_s);
    }

    void branchAdministratorsAcceptedSaveClosesThePage()
    {
        _session->signInAs("branch_admin");
        _profileAs(u"branch_admin"_s);
        testsupport::ScriptedHttpPeer peer;
        // The peer gives the same body to every request, so it serves both the load and the PATCH:
        // 1250.5 is loaded, left alone and sent back.
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &) {
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.body = R"({"reward_point_iqd_value":1250.5})";
            return answer;
        });
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        QWidget *page = _open();
        QCOMPARE(_field(page)->text(), u"1250.5"_s);
        _click(page, u"saveButton"_s);
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
        QCOMPARE(peer.lastRequest().method, QByteArray("PATCH"));
        COMPARE_JSON_BODY_ANY_ORDER(peer.lastRequest().body, R"({"reward_point_iqd_value":1250.5})");
    }

    void loadErrorThenRetry()
    {
        _session->signInAs("org_admin");
        _profileAs(u"org_admin"_s);
        // Nothing is expected to listen on this local port, so the load fails.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        // _open is not used here, because it waits for the price field, which a failed load does
        // not show.
        platform::detach(nullptr, _window->navigator->push(routes::branchRewardPointsSettings));
        QWidget *page = _window->navigator->currentPage();
        QTRY_VERIFY(page->findChild<QLabel *>(u"errorText"_s));
        QVERIFY(!page->findChild<QLineEdit *>(u"rewardPointValueField"_s));
        // The URL has to be good again before the click, since the retry sends its request at
        // once.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        _click(page, u"retryButton"_s);
        QTRY_VERIFY(page->findChild<QLineEdit *>(u"rewardPointValueField"_s));
        QVERIFY(!page->findChild<QLabel *>(u"errorText"_s));
    }

    void kurdishTextsKeepTheArabicExample()
    {
        _session->signInAs("org_admin");
        _profileAs(u"org_admin"_s);
        QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
        QWidget *page = _open();
        QCOMPARE(page->findChild<QPushButton *>(u"saveButton"_s)->text(), u"پاشەکەوتکردن"_s);
        QCOMPARE(page->findChild<QLabel *>(u"rewardExampleLine"_s)->text(), u"10 نقاط = 10,000 د.ع"_s);
        _type(_field(page), u"0"_s);
        _click(page, u"saveButton"_s);
        // Read straight after the click without waiting: the warning for a bad price is raised
        // locally and needs no answer from the server.
        QCOMPARE(_window->navigator->snackbars().current()->title, u"ئاگادارکردنەوە"_s);
        QCOMPARE(_window->navigator->snackbars().current()->message, u"بڕی پاداشت دروست نییە"_s);
        _type(_field(page), u"1000"_s);
        _screenshot(u"reward_points_editable_ckb.png"_s);
    }

    // The page opens while the profile is still on its way: locked, then open for editing once it comes.
    void lateProfileLiftsTheLock_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        QTest::newRow("Arabic at 1280x720") << false << QSize(1280, 720);
        QTest::newRow("Kurdish at 900x700") << true << QSize(900, 700);
    }
    void lateProfileLiftsTheLock()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        // init made the window 1280x800; the size under test is set before the page is opened.
        _window->navigator->view()->resize(window);
        if (kurdish)
            QCoro::waitFor(LocaleController::find().setLocale(LocaleController::kurdish()));
        _session->signInAs("org_admin");
        _profileAs(u"(pending)"_s);
        QWidget *page = _open();
        QVERIFY(page->findChild<QWidget *>(u"lockBanner"_s));
        QVERIFY(_field(page)->isReadOnly());
        QVERIFY(!page->findChild<QPushButton *>(u"saveButton"_s));
        const QString tag = kurdish ? u"ckb_900"_s : u"ar_1280"_s;
        _screenshot(u"reward_points_profile_pending_%1.png"_s.arg(tag));

        auto *profile = platform::ControllerRegistry::instance().find<MeProfileController>();
        platform::detach(profile, profile->load());
        QTRY_VERIFY(profile->profile.peek().has_value());
        // The same page object is watched throughout: the lock has to lift in place, without
        // opening the page again.
        QTRY_VERIFY(!page->findChild<QWidget *>(u"lockBanner"_s));
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveButton"_s));
        QVERIFY(!_field(page)->isReadOnly());
        // The price loaded while locked is still there after the rebuild.
        QCOMPARE(_field(page)->text(), u"1000"_s);
        _screenshot(u"reward_points_profile_arrived_%1.png"_s.arg(tag));
    }

private:
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;

    void _setPrice(double price)
    {
        // Written straight to the database, to every organisation, since the statement has no
        // WHERE.
        devserver::Database db(_server->dbPath().toStdString());
        db.execute("UPDATE organizations SET reward_point_iqd_value = ?", {price});
    }

    // "(none)": no profile controller; "(pending)": one whose profile has not come; else a loaded profile with
    // that role.
    void _profileAs(const QString &role)
    {
        auto &registry = platform::ControllerRegistry::instance();
        if (role == u"(none)"_s)
            return;
        if (role == u"(pending)"_s) {
            testsupport::ScriptedHttpPeer silentPeer;
            testsupport::ScriptedHttpPeer::Answer silent;
            // The peer takes the request and gives no answer, which holds the profile in its
            // loading state.
            silent.silent = true;
            silentPeer.setAnswer(silent);
            ApiConfig::setBaseUrlForTesting(silentPeer.baseUrl());
            registry.lazyPut<MeProfileController>();
            // The first find already has the controller loading, so the URL must point at the
            // silent peer before that.
            QVERIFY(registry.find<MeProfileController>()->isLoading.peek());
            // The URL goes back only once the request has reached the peer; earlier, the real
            // server might get it and deliver the profile.
            QTRY_VERIFY(!silentPeer.requests().isEmpty());
            ApiConfig::setBaseUrlForTesting(_server->baseUrl());
            return;
        }
        registry.lazyPut<MeProfileController>();
        auto *profile = registry.find<MeProfileController>();
        // Waiting for the load to end as well keeps a late answer from overwriting the role set
        // below.
        QTRY_VERIFY(profile->profile.peek().has_value() && !profile->isLoading.peek());
        // A copy is changed and applied through the controller, so everything but the role stays
        // as the server sent it.
        MeProfile changed = *profile->profile.peek();
        changed.role = role;
        profile->applyMeProfile(changed);
    }

    QWidget *_open()
    {
        platform::detach(nullptr, _window->navigator->push(routes::branchRewardPointsSettings));
        QWidget *page = _window->navigator->currentPage();
        // On failure the QTRY macros do a plain return, which does not compile in a function that
        // returns a pointer; the lambda gives them a void one.
        [&] { QTRY_VERIFY(page->findChild<QLineEdit *>(u"rewardPointValueField"_s)); }();
        platform::View::flushPendingRebuilds();
        // Content built by that flush is shown by its layout on the next turn of the event loop.
        [&] { QTRY_VERIFY(_field(page)->isVisible()); }();
        return page;
    }

    static QLineEdit *_field(QWidget *page) { return page->findChild<QLineEdit *>(u"rewardPointValueField"_s); }

    // As a person types: what was there is selected and replaced.
    static void _type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        // Backspace removes the selection, or does nothing in an empty field.
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar c : text) {
            // The character travels as the event's text with key code 0, so any character can be
            // typed without a matching key.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        // Fails if the field refused or rewrote a character. A null text equals an empty one here,
        // which the empty case relies on.
        QCOMPARE(field->text(), text);
    }

    static void _click(QWidget *page, const QString &name)
    {
        // A pending rebuild could replace the button between finding and clicking it; the flush
        // after the click lets the caller see its result.
        platform::View::flushPendingRebuilds();
        auto *button = page->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        platform::View::flushPendingRebuilds();
    }

    void _screenshot(const QString &name)
    {
        // The waits on both sides of the flush give the event loop time to lay out and paint
        // before the grab.
        QTest::qWait(150);
        platform::View::flushPendingRebuilds();
        QTest::qWait(50);
        QVERIFY(_window->navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
    }
};

QTEST_MAIN(TestRewardPointsSettingsPage)
#include "tst_reward_points_settings_page.moc"
