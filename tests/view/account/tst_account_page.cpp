/*
 * Checks the employee account page by driving real widgets against a local test server that lives
 * for the whole run. Before each test function or data row, init() builds a new session, a new
 * window and plain label pages for the routes, and cleanup() takes them down again. A test signs
 * in, opens the page through _open(), then waits for the answer to arrive and finds widgets by
 * object name. Failures are produced by pointing the shared base URL at a loopback port that gives
 * no answer, and recovery by pointing it back at the server.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "platform/controller_registry.h"
#include "platform/view_environment.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"
#include "support/text_symbols.h"
#include "view/account/employee_profile_account_page.h"
#include "widget/window_fixture.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// _server comes from the base class. It is started once here, so whatever a test stores on it is
// still there for the tests that run after it.
class TestAccountPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first init(), which already dereferences _server.
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.keepAliveTimeoutSeconds = 1; });
    }
    void cleanupTestCase()
    {
        // Connections are closed while the server still exists, and the base URL is cleared before
        // the server it pointed to is destroyed.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    // Qt Test runs this before each data row too, so two rows of one test never share a session, a
    // window or a language.
    void init()
    {
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _window = std::make_unique<testsupport::WindowFixture>(QSize(420, 900));
        // The target pages are bare labels: the menu tests look only at the navigator's current
        // route, so they don't depend on what the real pages load.
        QList<platform::Route> routes {{u"/home"_s, [](const QVariant &) { return new QLabel(u"home"_s); }, nullptr}};
        for (const QString &name : {u"/account/notification-settings"_s, u"/branch/personal-info"_s,
                 u"/privacy-policy"_s, u"/employee/my-attendance"_s, u"/usage-guide"_s})
            routes.append({name, [name](const QVariant &) { return new QLabel(name); }, nullptr});
        _window->navigator->setRoutes(routes);
        auto &registry = platform::ControllerRegistry::instance();
        // A new controller is put in for each run and the view's locale is set to Arabic, so a
        // test that switches to Kurdish leaves nothing behind for the next one.
        registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }
    void cleanup()
    {
        // The window goes before the session, so the page's widgets are gone by the time the
        // session is torn down.
        _window.reset();
        _session.reset();
        // A failed QVERIFY returns from the test at once, possibly while the base URL still points
        // at the dead port. Setting it here keeps that failure from spreading to the next test.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
    }

    // The two rows cover both sources of the role line: a job title, and the bare role name for an
    // account that shows none. The second account also has no phone, which appears as a dash.
    void showsSpinnerThenTheProfile_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QString>("roleLine");
        QTest::addColumn<QString>("phone");
        QTest::newRow("manager shows the job title")
            << QByteArray("org_admin") << u"المدير العام"_s << u"07701234567"_s;
        QTest::newRow("support account shows its raw role") << QByteArray("app_admin") << u"app_admin"_s << u"—"_s;
    }
    void showsSpinnerThenTheProfile()
    {
        QFETCH(QByteArray, role);
        QFETCH(QString, roleLine);
        QFETCH(QString, phone);
        _session->signInAs(role.toStdString());
        EmployeeProfileAccountPage *page = _open();
        // There is no wait between _open() and these two checks, so they see the page as first
        // built, before the profile has arrived.
        QVERIFY(page->findChild<QWidget *>(u"loadingIndicator"_s));
        QVERIFY(!page->findChild<QWidget *>(u"profileName"_s));
        QTRY_VERIFY(page->findChild<QLabel *>(u"profileRoleLine"_s));
        QCOMPARE(page->findChild<QLabel *>(u"profileRoleLine"_s)->text(), roleLine);
        QCOMPARE(page->findChild<QLabel *>(u"phoneValue"_s)->text(), phone);
        QCOMPARE(page->findChild<QLabel *>(u"employeeNumberValue"_s)->text(), u"—"_s);
        // The row's name is passed as the failure message, since a failure inside the loop would
        // otherwise not say which button is absent.
        for (const char *row : {"languageRow", "notificationsRow", "attendanceRow", "personalInfoRow", "usageGuideRow",
                 "privacyRow", "signOutButton", "changePhotoButton"})
            QVERIFY2(page->findChild<QPushButton *>(QString::fromLatin1(row)), row);
    }

    // The route column must match a name registered in init(), because the navigator is given no
    // other routes.
    void menuRowsOpenTheirRoutes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("route");
        QTest::newRow("notifications") << u"notificationsRow"_s << u"/account/notification-settings"_s;
        QTest::newRow("personal information") << u"personalInfoRow"_s << u"/branch/personal-info"_s;
        QTest::newRow("privacy") << u"privacyRow"_s << u"/privacy-policy"_s;
        QTest::newRow("attendance") << u"attendanceRow"_s << u"/employee/my-attendance"_s;
    }
    void menuRowsOpenTheirRoutes()
    {
        QFETCH(QString, row);
        QFETCH(QString, route);
        _session->signInAs("employee");
        EmployeeProfileAccountPage *page = _open();
        // The rows exist only once the profile has loaded, so the button is awaited before it is
        // clicked.
        QTRY_VERIFY(page->findChild<QPushButton *>(row));
        page->findChild<QPushButton *>(row)->click();
        QTRY_COMPARE(_window->navigator->currentRoute(), route);
    }

    void failedLoadOffersRetry()
    {
        _session->signInAs("employee");
        // Nothing is expected to listen on loopback port 1, so the load fails without any help
        // from the server. The URL is changed after signing in, which still needs the server.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        EmployeeProfileAccountPage *page = _open();
        QTRY_VERIFY(page->findChild<QPushButton *>(u"retryButton"_s));
        QVERIFY(!page->findChild<QLabel *>(u"errorText"_s)->text().isEmpty());
        // The URL must be right again before the click, or the retry would fail in the same way.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        page->findChild<QPushButton *>(u"retryButton"_s)->click();
        QTRY_VERIFY(page->findChild<QLabel *>(u"profileName"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"retryButton"_s));
    }

    // A reload that reaches nothing keeps the profile, marked as not current, until its retry answers.
    void failedReloadKeepsTheProfileUnderTheBar()
    {
        _session->signInAs("employee");
        EmployeeProfileAccountPage *page = _open();
        QTRY_VERIFY(page->findChild<QLabel *>(u"profileName"_s));
        const QString name = page->findChild<QLabel *>(u"profileName"_s)->text();
        // This is the controller _open() registered, so reloading it acts on the profile the open
        // page is showing.
        auto *me = platform::ControllerRegistry::instance().find<MeProfileController>();
        QVERIFY(me);
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        // The failed load is awaited to its end. The bar is then awaited separately, as the page
        // shows it in a later rebuild.
        awaitTask(me->load());
        QTRY_VERIFY(page->findChild<QWidget *>(u"notCurrentBar"_s));
        QCOMPARE(page->findChild<QLabel *>(u"profileName"_s)->text(), name);
        // Only a first load with nothing to show gives the full error text; here the old name
        // stays and the bar alone reports the failure.
        QVERIFY(!page->findChild<QLabel *>(u"errorText"_s));
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        page->findChild<QWidget *>(u"notCurrentBar"_s)->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
        QTRY_VERIFY(!page->findChild<QWidget *>(u"notCurrentBar"_s));
        QCOMPARE(page->findChild<QLabel *>(u"profileName"_s)->text(), name);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QStringList>("sections"); // each section's heading, then its rows' titles
        QTest::addColumn<QStringList>("buttons"); // sign out, change photo
        // The second entry, the language row's title, is written in the other language: the Arabic
        // page shows the Kurdish word and the Kurdish page the Arabic one. The lists are compared
        // in order, so moving a row on the page means moving it here.
        QTest::newRow("arabic") << false
                                << QStringList {u"الإعدادات"_s, u"زمان"_s, u"الإشعارات"_s, u"المعلومات والحساب"_s,
                                       u"سجل الحضور والانصراف"_s, u"المعلومات الشخصية"_s, u"المساعدة والدعم"_s,
                                       u"دليل الاستخدام"_s, u"شروط الخصوصية"_s}
                                << QStringList {u"تسجيل الخروج"_s, u"تغيير الصورة"_s};
        QTest::newRow("kurdish") << true
                                 << QStringList {u"ڕێکخستنەکان"_s, u"اللغة"_s, u"ئاگادارکردنەوەکان"_s,
                                        u"زانیاری و هەژمار"_s, u"تۆماری هاتن و چوون"_s, u"زانیاری کەسی"_s,
                                        u"یارمەتی و پاڵپشتی"_s, u"ڕێنمای بەکارهێنان"_s, u"مەرجەکانی تایبەتمەندی"_s}
                                 << QStringList {u"چوونەدەرەوە"_s, u"گۆڕینی وێنە"_s};
    }
    void screenshots()
    {
        QFETCH(bool, kurdish);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, buttons);
        _session->signInAs("employee");
        // The switch is finished before the page opens, so this covers a page built in Kurdish;
        // switching under an open page is covered by the salary card test.
        if (kurdish)
            awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
        EmployeeProfileAccountPage *page = _open();
        QTRY_VERIFY(page->findChild<QLabel *>(u"profileName"_s));
        QStringList shown;
        for (const QString &name : {u"settingsSection"_s, u"infoSection"_s, u"helpSection"_s}) {
            const QWidget *section = page->findChild<QWidget *>(name);
            QVERIFY2(section, qPrintable(name));
            // The heading is the section's direct child, while the rows' labels sit inside their
            // buttons. Without the direct-children option a row's label could be taken for the
            // heading.
            shown.append(section->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)->text());
            // A row's labels: its icon, then its title.
            for (const QPushButton *row : section->findChildren<QPushButton *>()) {
                QVERIFY(!row->findChildren<QLabel *>().value(0)->pixmap().isNull());
                shown.append(row->findChildren<QLabel *>().value(1)->text());
            }
        }
        QCOMPARE(shown, sections);
        QCOMPARE(page->findChild<QPushButton *>(u"signOutButton"_s)->text(), buttons.at(0));
        QCOMPARE(page->findChild<QPushButton *>(u"changePhotoButton"_s)->text(), buttons.at(1));
        for (const char *name : {"signOutButton", "changePhotoButton"})
            QVERIFY(!page->findChild<QPushButton *>(QString::fromLatin1(name))->icon().isNull());
        QCOMPARE(testsupport::textsWithIconSymbols(page), QStringList());
        platform::View::flushPendingRebuilds();
        // The page's own labels draw in the language's bundled face.
        const QString face = kurdish ? u"Noto Kufi Arabic"_s : u"Cairo"_s;
        for (const char *name : {"profileName", "profileRoleLine"}) {
            // The labels are looked up again at each try, because a rebuild may replace them while
            // the test is waiting.
            QTRY_VERIFY(page->findChild<QLabel *>(QString::fromLatin1(name)));
            // QFontInfo reports the family actually used for drawing, whereas the label's font()
            // would only repeat the family that was asked for.
            QTRY_COMPARE(QFontInfo(page->findChild<QLabel *>(QString::fromLatin1(name))->font()).family(), face);
        }
        QTRY_COMPARE(QFontInfo(page->findChild<QPushButton *>(u"signOutButton"_s)->font()).family(), face);
        const QString path = QDir(testsupport::artifactsDir())
                                 .filePath(kurdish ? u"account_page_ckb.png"_s : u"account_page_ar.png"_s);
        QVERIFY(_window->navigator->view()->grab().save(path));
    }

    // The salary card is kept across the page's rebuilds (it works out its figure once); a language switch still
    // gives it the texts and the face a card made in the new language has.
    void salaryCardFollowsALanguageSwitch_data()
    {
        QTest::addColumn<bool>("toKurdish");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("face");
        QTest::newRow("Kurdish to Arabic") << false << u"ملخص الراتب (من السجل)"_s << u"Cairo"_s;
        QTest::newRow("Arabic to Kurdish") << true << u"کورتەی مووچە (لە تۆمار)"_s << u"Noto Kufi Arabic"_s;
    }
    // A card made directly in the target language gives the expected texts. A second page is then
    // opened in the other language and switched, and its card must end up with the same texts
    // while remaining the same widget.
    void salaryCardFollowsALanguageSwitch()
    {
        QFETCH(bool, toKurdish);
        QFETCH(QString, title);
        QFETCH(QString, face);
        const auto to = toKurdish ? LocaleController::kurdish() : LocaleController::arabic();
        const auto from = toKurdish ? LocaleController::arabic() : LocaleController::kurdish();
        _session->signInAs("employee");
        awaitTask(LocaleController::find().setLocale(to));
        const QStringList fresh = _salaryCardTexts(_open());

        awaitTask(LocaleController::find().setLocale(from));
        EmployeeProfileAccountPage *page = _open();
        QTRY_VERIFY(page->findChild<QWidget *>(u"accountSalaryCard"_s));
        // QPointer turns null if the card is destroyed, so the later comparison also fails when a
        // new card happens to reuse the old address.
        QPointer<QWidget> card = page->findChild<QWidget *>(u"accountSalaryCard"_s);
        // The texts must differ before the switch, otherwise their equality afterwards would prove
        // nothing.
        QVERIFY(_salaryCardTexts(page) != fresh);
        awaitTask(LocaleController::find().setLocale(to));
        QTRY_COMPARE(_salaryCardTexts(page), fresh);
        QCOMPARE(page->findChild<QWidget *>(u"accountSalaryCard"_s), card.data());
        const auto *heading = card->findChild<QLabel *>(u"salaryCardTitle"_s);
        QCOMPARE(heading->text(), title);
        QCOMPARE(QFontInfo(heading->font()).family(), face);
        const QString path
            = QDir(testsupport::artifactsDir())
                  .filePath(toKurdish ? u"account_salary_card_to_ckb.png"_s : u"account_salary_card_to_ar.png"_s);
        QVERIFY(card->grab().save(path));
    }

private:
    // The texts of the salary card's labels, once its figure has loaded.
    static QStringList _salaryCardTexts(EmployeeProfileAccountPage *page)
    {
        QStringList texts;
        // QTRY_VERIFY leaves with a plain return, which doesn't compile in a function that returns
        // a list, so the waits sit in a void lambda. The value reads "..." until the figure is
        // there.
        [&] {
            QTRY_VERIFY(page->findChild<QWidget *>(u"accountSalaryCard"_s));
            QTRY_VERIFY(page->findChild<QLabel *>(u"dueSalaryValue"_s)
                && page->findChild<QLabel *>(u"dueSalaryValue"_s)->text() != u"..."_s);
        }();
        platform::View::flushPendingRebuilds();
        for (const QLabel *label : page->findChild<QWidget *>(u"accountSalaryCard"_s)->findChildren<QLabel *>()) {
            // Labels without text, such as those holding only a pixmap, are left out so that the
            // lists compare words alone.
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts;
    }

    // Pushes a new account page and returns it after its first rebuild, without waiting for the
    // profile. The tests never delete the page, which is handed to the navigator.
    EmployeeProfileAccountPage *_open()
    {
        platform::ControllerRegistry::instance().lazyPut<MeProfileController>();
        // The factory writes to this local by reference, so it has to run before pushPage()
        // returns; the pointer would otherwise still be null.
        EmployeeProfileAccountPage *page = nullptr;
        (void)_window->navigator->pushPage([&page](const QVariant &) {
            page = new EmployeeProfileAccountPage;
            return page;
        });
        platform::View::flushPendingRebuilds();
        return page;
    }

    // Declared before the window so that default destruction also takes the window down first, as
    // cleanup() does.
    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below it.
QTEST_MAIN(TestAccountPage)
#include "tst_account_page.moc"
