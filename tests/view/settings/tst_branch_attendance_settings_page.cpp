#include "controller/settings/branch_attendance_settings_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/settings/terminal_setup_card_controller.h"
#include "core/api_config.h"
#include "core/build_config.h"
#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"
#include "route_table.h"
#include "routes.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/test_env.h"
#include "view/settings/branch_attendance_settings_page.h"
#include "view/settings/branch_fingerprint_terminal_status_card.h"
#include "widget/window_fixture.h"

#include "database.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

class TestBranchAttendanceSettingsPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The checks on sent bodies, and on requests that must not be sent, read what
        // recordRequests keeps.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
    }
    void cleanupTestCase()
    {
        // Connections are closed while the server still exists, and the global base URL is emptied
        // before the server it points to goes away.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    void init()
    {
        // The session signs in before the window exists, so a page opened later already has its
        // user.
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _session->signInAs("org_admin");
        _window = std::make_unique<testsupport::WindowFixture>(QSize(460, 1500));
        _window->navigator->setRoutes(RouteTable::routes());
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // The view environment is a singleton and some tests leave it in Kurdish, while the
        // expected texts are Arabic.
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
        // Drops what signing in has sent, so that a test can demand an entirely empty list.
        _server->clearRecordedRequests();
    }
    void cleanup()
    {
        // The window goes first, so its pages are destroyed while the session they work with is
        // still there.
        _window.reset();
        _session.reset();
    }

    // -1: refused.
    void minutesOutOfTheirRangeAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("minutes");
        // Zero is a valid result meaning no limit, so a refusal must never be turned into 0.
        QTest::newRow("empty is no limit") << QString() << qint64(0);
        QTest::newRow("letters") << u"abc"_s << qint64(-1);
        QTest::newRow("negative") << u"-5"_s << qint64(-1);
        // Twenty nines are about 1e20, past the 9.2e18 that a signed 64-bit number holds; the
        // parser has to refuse this and not wrap or fall back to 0.
        QTest::newRow("too large for 64 bits") << QString(20, u'9') << qint64(-1);
        QTest::newRow("above a day") << u"1500"_s << qint64(-1);
        QTest::newRow("spaces around") << u" 30 "_s << qint64(30);
        // 1440 is 24 times 60 and the highest value accepted here.
        QTest::newRow("a day") << u"1440"_s << qint64(1440);
        QTest::newRow("Arabic-Indic digits") << u"٤٥"_s << qint64(45);
        QTest::newRow("Extended Arabic-Indic digits") << u"۱۲۰"_s << qint64(120);
    }

    void minutesOutOfTheirRangeAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(qint64, minutes);
        // -1 can stand for "no value" because negative minutes are never accepted: "-5" gives no
        // value and so compares as -1.
        QCOMPARE(BranchAttendanceSettingsController::parseMinutes(text).value_or(-1), minutes);
    }

    // Typed into the fields: the keyboard's digits are read, a value out of range is refused and nothing is sent.
    void typedMinutesAreReadOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sent"); // -1: refused
        QTest::newRow("Extended Arabic-Indic digits are read") << u"۳۰"_s << 30;
        QTest::newRow("a huge number is refused, not stored as no limit") << QString(20, u'٩') << -1;
    }

    void typedMinutesAreReadOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, sent);
        // The employees' mode is terminal, which makes the page show the minute fields.
        const QString branch = _branch("terminal");
        auto *page = _open(branch, {});
        QTRY_VERIFY(page->findChild<QLineEdit *>(u"checkInWindowField"_s));
        auto *field = page->findChild<QLineEdit *>(u"checkInWindowField"_s);
        // The keys would otherwise be added to the text already loaded.
        field->clear();
        // QTest::keyClicks() turns characters into Latin-1, which has no Arabic digits, so each
        // one is sent as the text of a key event.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        _click(page, u"saveSettingsButton"_s);
        if (sent < 0) {
            // Waiting for the message comes first: only once the save has been handled does a
            // missing PATCH prove that nothing was sent.
            QTRY_COMPARE(_snackbarMessage(), BranchAttendanceSettingsController::minutesOutOfRangeText());
            QVERIFY(!_server->lastRequest("PATCH", "/branches/" + branch.toStdString()));
            QCOMPARE(_window->navigator->currentRoute(), routes::branchAttendanceSettings);
            return;
        }
        // The page leaves for the home route after a successful save, so by then the PATCH has
        // been recorded.
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
        const auto body = _server->lastRequestJson("PATCH", "/branches/" + branch.toStdString());
        QCOMPARE(body["terminal_check_in_window_minutes"].get<int>(), sent);
    }

    void terminalBlockFollowsTheModesAndSavingSendsAllSixKeys()
    {
        const QString branch = _branch("mobile");
        auto *page = _open(branch, u"فرع الاختبار"_s);
        QVERIFY(!page->findChild<QWidget *>(u"terminalPunchSettings"_s));
        // Hybrid for the delegates does not bring up the terminal block; terminal for the branch
        // admins does, even though the employees stay on mobile.
        _click(page, u"delegatesMode_hybrid"_s);
        QVERIFY(!page->findChild<QWidget *>(u"terminalPunchSettings"_s));
        _click(page, u"branchAdminsMode_terminal"_s);
        QVERIFY(page->findChild<QWidget *>(u"terminalPunchSettings"_s));
        QTRY_VERIFY(page->findChild<QPushButton *>(u"linkButton"_s)); // no terminal: the open form
        // Set while the field exists. The next click removes the block, and the 1440 must still
        // turn up in the request.
        page->findChild<QLineEdit *>(u"checkInWindowField"_s)->setText(u"1440"_s);
        _click(page, u"branchAdminsMode_mobile"_s);
        // Hidden fields are sent too.
        QVERIFY(!page->findChild<QWidget *>(u"terminalPunchSettings"_s));

        _click(page, u"saveSettingsButton"_s);
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
        QTRY_COMPARE(_snackbarMessage(), u"تم تحديث إعدادات الحضور للفرع"_s);
        QCOMPARE(_window->navigator->snackbars().current()->title, u"تم الحفظ"_s);
        QCOMPARE(_window->navigator->snackbars().current()->textColor, std::optional<QColor>(QColor(Qt::white)));
        // The body is compared as text, so the order of the keys counts as well as their values.
        // The two untouched minute fields are expected as 0, not left out.
        const auto body = _server->lastRequestJson("PATCH", "/branches/" + branch.toStdString());
        QCOMPARE(QString::fromStdString(body.dump()),
            uR"({"employees_attendance_mode":"mobile","delegates_attendance_mode":"hybrid","branch_admins_attendance_mode":"mobile","terminal_punch_min_gap_minutes":0,"terminal_check_in_window_minutes":1440,"terminal_check_out_window_minutes":0})"_s);
    }

    void saveClosesWithTrue()
    {
        const QString branch = _branch("terminal");
        QVariant result;
        bool closed = false;
        // The id is padded with spaces, so the save below also shows that the page accepts an id
        // it has to trim.
        const QVariantMap argument {{u"branch_id"_s, QVariant(u" "_s + branch + u" "_s)}};
        // The coroutine takes what it needs as parameters, which are copied into its frame and
        // survive the co_await. Captures would live in the lambda object instead. The two pointers
        // refer to locals of the test, which waits for the close before it reads them.
        const auto waitForClose
            = [](platform::Navigator *navigator, QVariantMap sent, QVariant *into, bool *done) -> QCoro::Task<> {
            *into = co_await navigator->push(routes::branchAttendanceSettings, sent);
            *done = true;
        };
        // A QCoro task starts at once and runs to its first suspension, so the page has been
        // pushed when the next line asks for it.
        QCoro::Task<> waiting = waitForClose(_window->navigator.get(), argument, &result, &closed);
        auto *page = qobject_cast<BranchAttendanceSettingsPage *>(_window->navigator->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveSettingsButton"_s));
        // The setup card loads on its own, so its request is left to finish before the page
        // closes.
        QTRY_VERIFY(page->setupCard() && !page->setupCard()->loading.peek());
        _click(page, u"saveSettingsButton"_s);
        QTRY_VERIFY(closed);
        QCOMPARE(result, QVariant(true));
    }

    void failedSaveKeepsThePageOpen()
    {
        const QString branch = _branch("mobile");
        auto *page = _open(branch, {});
        // Changed only after the page has loaded, to a local port where no server is expected, so
        // that it is the save that fails.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        _click(page, u"saveSettingsButton"_s);
        // current() is null until the message appears; the empty title keeps the polling going
        // instead of dereferencing null.
        QTRY_COMPARE(
            _window->navigator->snackbars().current() ? _window->navigator->snackbars().current()->title : QString(),
            u"خطأ"_s);
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QCOMPARE(_window->navigator->currentRoute(), routes::branchAttendanceSettings);
        // The button has to come back after the failure, so the user can try again without
        // reopening the page.
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveSettingsButton"_s)->isEnabled());
    }

    void escapeWithChangesAsksFirst_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing changed: leaves at once") << QString() << false;
        QTest::newRow("a mode chosen") << u"delegatesMode_terminal"_s << true;
        // Choosing the mode that is already loaded is a click without a change, so it must not
        // count as one.
        QTest::newRow("the loaded mode chosen again: leaves at once") << u"employeesMode_mobile"_s << false;
        QTest::newRow("a minute field typed") << u"checkInWindowField"_s << true;
    }

    // Escape on the settings with a change asks, as every entry form does; keeping the change stays with it.
    void escapeWithChangesAsksFirst()
    {
        QFETCH(QString, change);
        QFETCH(bool, asks);
        const QString branch = _branch("mobile");
        auto *page = _open(branch, {});
        // Names ending in "Field" are line edits and need typing; the other names are mode
        // buttons.
        if (change.endsWith(u"Field"_s)) {
            // Going to terminal and back shows first that the round trip alone leaves nothing
            // changed. Then 15 is typed while the block is shown and the mode is put back, which
            // leaves the now hidden minutes as the only change that can make Escape ask.
            _click(page, u"branchAdminsMode_terminal"_s);
            _click(page, u"branchAdminsMode_mobile"_s);
            QTRY_VERIFY(!page->controller().hasTypedValues());
            _click(page, u"branchAdminsMode_terminal"_s);
            _type(page, change, u"15"_s);
            _click(page, u"branchAdminsMode_mobile"_s);
        } else if (!change.isEmpty()) {
            _click(page, change);
        }
        // The focus is looked up at each call, because an open dialog may have taken it from the
        // page.
        const auto escape = [this] {
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : _window->navigator->view(), Qt::Key_Escape);
        };
        escape();
        if (!asks) {
            QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
            return;
        }
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        QCOMPARE(_window->navigator->currentRoute(), routes::branchAttendanceSettings);
        // Escape on the dialog means staying: it closes the dialog, not the page, and the change
        // is kept. The next Escape must therefore ask again.
        escape();
        QTRY_VERIFY(!_window->navigator->isDialogOpen());
        QCOMPARE(_window->navigator->currentRoute(), routes::branchAttendanceSettings);
        QVERIFY(page->controller().hasTypedValues());
        escape();
        QTRY_VERIFY(_window->navigator->isDialogOpen());
        // The button is searched in the top overlay, as the dialog is not part of the page.
        auto *discard = _window->navigator->topOverlayContent()->findChild<QPushButton *>(u"appDialogAction1"_s);
        QVERIFY(discard);
        discard->click();
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
    }

    void emptyBranchIdIsAnErrorWithoutRequest_data()
    {
        QTest::addColumn<QVariant>("argument");
        // A plain string where a map is expected has to end in the same error as a blank id.
        QTest::newRow("no map") << QVariant(u"b1"_s);
        QTest::newRow("blank id") << QVariant(QVariantMap {{u"branch_id"_s, u"  "_s}});
    }

    void emptyBranchIdIsAnErrorWithoutRequest()
    {
        QFETCH(QVariant, argument);
        // Pushed directly, because _open() always passes a map and waits for the save button.
        platform::detach(nullptr, _window->navigator->push(routes::branchAttendanceSettings, argument));
        auto *page = _window->navigator->currentPage();
        platform::View::flushPendingRebuilds();
        QTRY_VERIFY(page->findChild<QLabel *>(u"errorText"_s));
        QCOMPARE(page->findChild<QLabel *>(u"errorText"_s)->text(), u"معرّف الفرع غير صالح"_s);
        QVERIFY(page->findChild<QPushButton *>(u"retryButton"_s));
        // A request still on its way would be recorded too late for the next check, so the traffic
        // is drained first.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QVERIFY(_server->recordedRequests().empty());
    }

    void setupCardLinksAndEachLinkMakesAFreshStatusCard()
    {
        const QString branch = _branch("terminal");
        auto *page = _open(branch, {});
        QTRY_VERIFY(page->findChild<QPushButton *>(u"linkButton"_s));
        // The number in the status card's name tells the cards apart: there is none before a link,
        // 1 after the first link, and 2 in place of 1 after the second.
        QVERIFY(!page->findChild<QWidget *>(u"fp-terminal-0"_s));
        // The name is filled in beforehand, so the serial number is the only required value
        // missing in the first attempt below.
        QCOMPARE(page->findChild<QLineEdit *>(u"terminalNameField"_s)->text(), u"جهاز البصمة"_s);
        QCOMPARE(page->findChild<QLabel *>(u"setupTitle"_s)->text(), u"ربط جهاز بصمة بالفرع"_s);
        QCOMPARE(page->findChild<QPushButton *>(u"linkButton"_s)->text(), u"ربط الجهاز"_s);
        QCOMPARE(page->findChild<QLabel *>(u"setupHint"_s)->text(),
            u"على الجهاز: خادم السحابة "_s + QString::fromUtf8(build::kTerminalServer)
                + u" — المنفذ 7788 (WebSocket، موصى به). IP المحلي أدناه اختياري فقط إذا فعّلت Web Server على الجهاز."_s);
        QLineEdit *lan = page->findChild<QLineEdit *>(u"terminalLanField"_s);
        // Only digits and dots remain: the "a", the comma and the "x" are dropped, and "10",
        // ".0.0" and ".9" are joined.
        lan->insert(u"10a.0.0,x.9"_s);
        QCOMPARE(lan->text(), u"10.0.0.9"_s);

        // The serial number is missing: nothing is sent.
        _click(page, u"linkButton"_s);
        // Compared without waiting, since the missing value is noticed before any request is made.
        QCOMPARE(page->findChild<QLabel *>(u"setupError"_s)->text(), u"الاسم والرقم التسلسلي مطلوبان"_s);
        QVERIFY(
            !_server->lastRequest("PUT", "/integrations/fingerprint/branches/" + branch.toStdString() + "/terminal"));

        // The serial number is taken from the branch id, so that tests sharing the one server use
        // different ones.
        _type(page, u"terminalSerialField"_s, u"SN-"_s + branch.left(6));
        _type(page, u"terminalPasswordField"_s, u"pw-local"_s);
        _click(page, u"linkButton"_s);
        QTRY_COMPARE(_snackbarMessage(), u"تم ربط جهاز البصمة بالفرع"_s);
        QCOMPARE(_window->navigator->snackbars().current()->duration, std::chrono::milliseconds(4000));
        QTRY_VERIFY(page->findChild<QWidget *>(u"fp-terminal-1"_s));
        // The title and the closed form can be read only after the card has finished loading the
        // new link.
        QTRY_VERIFY(page->setupCard() && !page->setupCard()->loading.peek());
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->findChild<QPushButton *>(u"linkButton"_s)); // closed after the link
        QCOMPARE(page->findChild<QLabel *>(u"setupTitle"_s)->text(), u"إعدادات ربط الجهاز"_s);
        QCOMPARE(page->setupCard()->apiPassword, u"pw-local"_s); // the typed password stays
        const auto sent = _server->lastRequestJson(
            "PUT", "/integrations/fingerprint/branches/" + branch.toStdString() + "/terminal");
        QCOMPARE(QString::fromStdString(sent["lan_ip"]), u"10.0.0.9"_s);

        // Open it again and save the same link: a second fresh status card.
        _click(page, u"setupHeader"_s);
        // The header click opens the form again with the password typed earlier on this page. A
        // newly opened page has none, as linkedTerminalOpensClosedWithAnEmptyPassword() shows.
        QCOMPARE(page->findChild<QLineEdit *>(u"terminalPasswordField"_s)->text(), u"pw-local"_s);
        _click(page, u"linkButton"_s);
        QTRY_VERIFY(page->findChild<QWidget *>(u"fp-terminal-2"_s));
        QVERIFY(!page->findChild<QWidget *>(u"fp-terminal-1"_s));
        // The chip appears once the new status card has its data; without this wait the picture
        // could show it loading.
        QTRY_VERIFY(page->findChild<QLabel *>(u"serverChipText"_s));
        _screenshot(u"attendance_settings_linked_ar.png"_s);
    }

    void linkedTerminalOpensClosedWithAnEmptyPassword()
    {
        const QString branch = _branch("terminal", "192.168.1.20", 5 * 60);
        auto *page = _open(branch, u"فرع الجهاز"_s);
        QTRY_VERIFY(page->setupCard() && !page->setupCard()->loading.peek());
        platform::View::flushPendingRebuilds();
        // In the closed state the fields do not exist at all, so the header has to be clicked
        // before they can be looked up.
        QVERIFY(!page->findChild<QLineEdit *>(u"terminalNameField"_s));
        _click(page, u"setupHeader"_s);
        QCOMPARE(page->findChild<QLineEdit *>(u"terminalSerialField"_s)->text(), u"SN-"_s + branch.left(6));
        QCOMPARE(page->findChild<QLineEdit *>(u"terminalLanField"_s)->text(), u"192.168.1.20"_s);
        // _branch() stores no password with the terminal, and the form shows the field empty.
        QCOMPARE(page->findChild<QLineEdit *>(u"terminalPasswordField"_s)->text(), QString());
        QCOMPARE(page->findChild<QPushButton *>(u"linkButton"_s)->text(), u"حفظ التعديلات"_s);
    }

    void statusCardStates_data()
    {
        // The rows cover the three states: contact 300 s ago is "ok", 1200 s ago is "warn", and
        // -1, no contact at all, is "failure". The limit between the first two lies somewhere from
        // 5 to 20 minutes and is not pinned down further.
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("kind");
        // The whole text; "{seen}" stands for the last contact on the organisation's clock.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lanRow");
        const QString server = QString::fromUtf8(build::kTerminalServer);
        const QString lead = BranchFingerprintTerminalStatusCard::serverAddressLead();
        QTest::newRow("5 min: green") << 300 << u"10.9.9.9"_s << u"ok"_s << u"متصل — آخر نبضة: {seen}"_s
                                      << u"10.9.9.9"_s;
        QTest::newRow("20 min: amber")
            << 1200 << QString() << u"warn"_s
            << u"اتصل سابقاً ({seen}) — ينتظر اتصالاً مستمراً. تأكد من الإنترنت على الجهاز؛ IP بصفر في البداية ("_s + lead
                + u"…) عادةً طبيعي."_s
            << u"غير مضبوط"_s;
        QTest::newRow("never: red") << -1 << QString() << u"failure"_s
                                    << u"لم يتصل بالسيرفر بعد — على الجهاز: "_s + server + u" منفذ 7788 (WebSocket)"_s
                                    << u"غير مضبوط"_s;
    }

    void statusCardStates()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, lan);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, lanRow);
        const QString branch = _branch("terminal", lan.toStdString(), secondsAgo);
        auto *page = _open(branch, u"فرع الحالة"_s);
        QTRY_VERIFY(page->findChild<QWidget *>(u"serverChip"_s));
        QWidget *chip = page->findChild<QWidget *>(u"serverChip"_s);
        QCOMPARE(chip->property("kind").toString(), kind);
        const QString shown = page->findChild<QLabel *>(u"serverChipText"_s)->text();
        // On the organisation's clock, not on the machine's, kept left to right inside the sentence.
        const QDateTime seen = testsupport::workingMorning().addSecs(-secondsAgo);
        // Baghdad is three hours ahead of UTC, so a contact at 05:55 UTC is expected as 08:55.
        const QString seenText = seen.toTimeZone(QTimeZone("Asia/Baghdad")).toString(u"yyyy-MM-dd HH:mm"_s);
        // U+2066 and U+2069 open and close a left-to-right isolate. Without them the date and time
        // could be reordered inside the right-to-left sentence.
        QCOMPARE(shown, QString(text).replace(u"{seen}"_s, QChar(0x2066) + seenText + QChar(0x2069)));
        // This needs a local time zone with another offset than Baghdad's, as the two texts would
        // otherwise be the same.
        QVERIFY(!shown.contains(seen.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s)));
        QCOMPARE(page->findChild<QLabel *>(u"lanRow"_s)->text(), lanRow);
        // A stored address but no password: the server allows no local check.
        QCOMPARE(page->findChild<QLabel *>(u"lanNote"_s)->text(), u"التحديث عبر السحابة — لا حاجة لنفس WiFi"_s);
        _screenshot(u"attendance_settings_status_%1_ar.png"_s.arg(kind));
        // The texts are compared before this switch, because the expected ones are Arabic. The
        // locale stays Kurdish until the next init().
        platform::ViewEnvironment::instance().setLocale(LocaleController::kurdish());
        _screenshot(u"attendance_settings_status_%1_ckb.png"_s.arg(kind));
        _cardScreenshots(u"attendance_settings_status_%1"_s.arg(kind));

        // Refresh keeps the body while it loads.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        page->findChild<QToolButton *>(u"refreshStatusButton"_s)->click();
        platform::View::flushPendingRebuilds();
        QVERIFY(page->findChild<QWidget *>(u"serverChip"_s));
        QVERIFY(!page->findChild<QToolButton *>(u"refreshStatusButton"_s)->isEnabled());
        QTRY_VERIFY(page->findChild<QLabel *>(u"statusError"_s));
        QVERIFY(!page->findChild<QWidget *>(u"serverChip"_s));
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
    }

    void formScreenshots()
    {
        const QString branch = _branch("terminal");
        auto *page = _open(branch, u"فرع الكرخ"_s);
        // The link button shows that the setup form is open, which is the state these two pictures
        // are for.
        QTRY_VERIFY(page->findChild<QPushButton *>(u"linkButton"_s));
        _screenshot(u"attendance_settings_form_ar.png"_s);
        platform::ViewEnvironment::instance().setLocale(LocaleController::kurdish());
        _screenshot(u"attendance_settings_form_ckb.png"_s);
    }

private:
    // Declared before the window, so even without cleanup() the window would be destroyed first.
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;

    // A branch of its own with the employees' mode; with a LAN address (or "") a terminal seen that many seconds
    // ago (-1: never).
    QString _branch(const std::string &mode, std::optional<std::string> lan = std::nullopt, int secondsAgo = -1)
    {
        // A new branch for each call keeps the changed mode and terminal of one test out of the
        // others on the shared server.
        const std::string id = testsupport::addBranchWithStaff(*_server, 0, "A");
        // Opens the server's own database file, so the rows are in place before the page asks for
        // them.
        devserver::Database db(_server->dbPath().toStdString());
        db.execute("UPDATE branches SET employees_attendance_mode = ? WHERE id = ?", {mode, id});
        if (lan) {
            // Stays null for -1, which the page shows as never connected. For 300 it becomes the
            // UTC time five minutes before workingMorning().
            devserver::Json seen = nullptr;
            if (secondsAgo >= 0)
                seen = testsupport::workingMorning().toUTC().addSecs(-secondsAgo).toString(Qt::ISODate).toStdString();
            // No value means no terminal row at all, whereas an empty string means a terminal
            // whose address is stored as NULL.
            const devserver::Json lanIp = lan->empty() ? devserver::Json(nullptr) : devserver::Json(*lan);
            // Selecting from the branch's own row fills in the organisation and the creation time,
            // so the terminal belongs to the same organisation as its branch. The values are bound
            // in the order of the question marks, with the branch id last.
            db.execute("INSERT INTO fingerprint_terminals (id, org_id, branch_id, name, serial_number, vendor, "
                       "lan_ip, last_seen_at, is_active, created_at) SELECT ?, org_id, id, ?, ?, 'aiface', ?, ?, 1, "
                       "created_at FROM branches WHERE id = ?",
                {"t-" + id, "جهاز المدخل", "SN-" + id.substr(0, 6), lanIp, seen, id});
        }
        _server->clearRecordedRequests();
        return QString::fromStdString(id);
    }

    BranchAttendanceSettingsPage *_open(const QString &branch, const QString &name)
    {
        // The task from push() ends only when the page closes, so it is detached here;
        // saveClosesWithTrue() is the test that awaits it.
        platform::detach(nullptr,
            _window->navigator->push(
                routes::branchAttendanceSettings, QVariantMap {{u"branch_id"_s, branch}, {u"branch_name"_s, name}}));
        auto *page = qobject_cast<BranchAttendanceSettingsPage *>(_window->navigator->currentPage());
        // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
        // does not allow, so it sits in a lambda. A failure is recorded, but _open() still goes on
        // and returns the page, which may be null.
        [&] { QTRY_VERIFY(page && page->findChild<QPushButton *>(u"saveSettingsButton"_s)); }();
        return page;
    }

    static void _click(QWidget *page, const QString &name)
    {
        // The first flush makes sure that the button found belongs to the current widgets; the one
        // after the click lets the caller check the result at once.
        platform::View::flushPendingRebuilds();
        auto *button = page->findChild<QAbstractButton *>(name);
        // A failure here leaves only this helper; the calling test carries on, already marked as
        // failed.
        QVERIFY2(button, qPrintable(name));
        button->click();
        platform::View::flushPendingRebuilds();
    }

    static void _type(QWidget *page, const QString &name, const QString &text)
    {
        auto *field = page->findChild<QLineEdit *>(name);
        QVERIFY2(field, qPrintable(name));
        // The text goes in at the cursor without clearing the field, and it must be Latin-1, as
        // keyClicks() cannot type other letters.
        QTest::keyClicks(field, text);
    }

    QString _snackbarMessage() const
    {
        const auto current = _window->navigator->snackbars().current();
        // Empty while no message is shown, so callers can poll this with QTRY_COMPARE.
        return current ? current->message : QString();
    }

    // The status card in view at the two window sizes people use, in both languages.
    void _cardScreenshots(const QString &name)
    {
        const QSize before = _window->navigator->view()->size();
        // Two sizes in two languages give four pictures, for example
        // attendance_settings_status_ok_ckb_900x700.png.
        for (const QSize &size : {QSize(1280, 720), QSize(900, 700)}) {
            for (const bool kurdish : {false, true}) {
                platform::ViewEnvironment::instance().setLocale(
                    kurdish ? LocaleController::kurdish() : LocaleController::arabic());
                _window->navigator->view()->resize(size);
                platform::View::flushPendingRebuilds();
                // The new size has to reach the layout first, or the chip would be scrolled to at
                // its old position.
                QTest::qWait(50);
                auto *scroll = _window->navigator->currentPage()->findChild<QScrollArea *>();
                if (auto *chip = _window->navigator->currentPage()->findChild<QWidget *>(u"serverChip"_s);
                    scroll && chip)
                    scroll->ensureWidgetVisible(chip);
                _screenshot(
                    u"%1_%2_%3x%4.png"_s.arg(name, kurdish ? u"ckb"_s : u"ar"_s).arg(size.width()).arg(size.height()));
            }
        }
        // The size is put back for the checks that follow in the test; the locale is left at
        // Kurdish, the last one in the loop.
        _window->navigator->view()->resize(before);
        platform::View::flushPendingRebuilds();
    }

    void _screenshot(const QString &name)
    {
        // The first wait lets running work finish, the flush applies rebuilds it has caused, and
        // the second wait gives them time to be laid out before the grab.
        QTest::qWait(150);
        platform::View::flushPendingRebuilds();
        QTest::qWait(50);
        QVERIFY(_window->navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
    }
};

QTEST_MAIN(TestBranchAttendanceSettingsPage)
#include "tst_branch_attendance_settings_page.moc"
