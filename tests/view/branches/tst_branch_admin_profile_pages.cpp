#include "controller/branches/branch_admin_actions_log_controller.h"
#include "controller/branches/branch_admin_profile_controller.h"
#include "controller/payroll/employee_financial_profile_controller.h"
#include "service_layer/branch_admins_api_service.h"
#include "view/branches/branch_admin_actions_log_body.h"
#include "view/branches/branch_admin_actions_log_page.h"
#include "view/branches/branch_admin_log_card.h"
#include "view/branches/branch_admin_period_tabs.h"
#include "view/branches/branch_admin_personal_tab.h"
#include "view/branches/branch_admin_profile_page.h"
#include "view/branches/branch_admin_repair_card.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include "database.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Tables with a Kurdish row share this value.
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Gives the language part of a screenshot's file name. A locale other than Central Kurdish maps to
// "ar", so a third language would overwrite the Arabic pictures.
QString localeTag(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? u"ckb"_s : u"ar"_s;
}

// Fetches the list anew on each call and takes the first exact, case-sensitive match on the
// address. Callers sign in first. Without a match the result is a default record, which is why
// callers check a field before using it.
BranchAdminUser demoAdmin(const QString &email)
{
    for (const BranchAdminUser &admin : awaitTask(BranchAdminsApiService().fetchBranchAdmins()))
        if (admin.email == email)
            return admin;
    return {};
}

// A null page and a missing label both give a null string, so a failed cast or lookup shows up as
// a text mismatch in the caller and not as a crash.
QString textOf(const QWidget *page, const QString &name)
{
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : QString();
}

} // namespace

class TestBranchAdminProfilePages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so state written to the server by one test is still there
    // for the next.
    void initTestCase() { startStandIn(); }

    // The creation day is the organisation's, whatever the machine's zone.
    void creationDay_data()
    {
        // The optional column makes "no time" an ordinary row, with no special date standing for
        // it.
        QTest::addColumn<std::optional<QDateTime>>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no creation time") << std::optional<QDateTime>() << u"-"_s;
        // Baghdad is three hours ahead of UTC: 22:30 on 1 March becomes 01:30 on 2 March.
        QTest::newRow("late evening UTC: next day in Baghdad")
            << std::optional<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(22, 30), QTimeZone::utc()))
            << u"2026-03-02"_s;
        // 02:00 UTC is 05:00 in Baghdad, still 1 March. A machine more than two hours behind UTC
        // would get 28 February if the code used its local zone.
        QTest::newRow("small hours UTC: still the previous evening on the machine")
            << std::optional<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(2, 0), QTimeZone::utc())) << u"2026-03-01"_s;
    }
    void creationDay()
    {
        QFETCH(std::optional<QDateTime>, at);
        QFETCH(QString, shown);
        QCOMPARE(BranchAdminPersonalTab::fmtDate(at), shown);
    }

    void profileTabs_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
        QTest::newRow("Kurdish") << kKurdish;
    }
    void profileTabs()
    {
        QFETCH(QLocale, locale);
        testsupport::WayInFixture app(_server->baseUrl(), locale);
        app.api.signInAs(*_server, "org_admin");
        const BranchAdminUser deputy = demoAdmin(u"karrada.deputy@rafidain-demo.iq"_s);
        // A missing demo account ends the test here, before a blank record reaches the page.
        QVERIFY(!deputy.id.isEmpty());
        (void)app.navigator->push(
            u"/branch/branch-admins/profile"_s, QVariantMap {{u"admin"_s, QVariant::fromValue(deputy)}});
        // The widgets are looked up by polling, since pushing the route does not promise that the
        // page is complete on return.
        QVERIFY(QTest::qWaitFor([&] { return app.find<QTabBar>(u"profileTabs"_s) != nullptr; }, 10'000));
        auto *page = qobject_cast<BranchAdminProfilePage *>(app.page());
        QVERIFY(page);
        QCOMPARE(app.find<QTabBar>(u"profileTabs"_s)->count(), 3);
        // The name is data, not interface text, so both locales expect the same string.
        QCOMPARE(textOf(page, u"profileName"_s), u"كرار عماد الحسناوي"_s);
        const QString tag = localeTag(locale);
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_profile_personal_%1.png"_s.arg(tag));

        page->showTab(BranchAdminProfilePage::finance);
        // Builds the finance section at once. No wait follows, so the next check reads the figures
        // before a reply has been handled.
        platform::View::flushPendingRebuilds();
        // Figures never loaded read "—", not zeros.
        QCOMPARE(textOf(page, u"financeNet"_s), u"—"_s);
        // The loading marker has to go before the figures are read, otherwise the base amount
        // could still be the dash.
        QVERIFY(QTest::qWaitFor([&] { return app.find<QWidget>(u"movementsLoading"_s) == nullptr; }, 10'000));
        QVERIFY(textOf(app.page(), u"financeBase"_s).endsWith(u" د.ع"_s));
        // The suffix check alone would accept a dash followed by the currency, so the start of the
        // text is checked too.
        QVERIFY(!textOf(app.page(), u"financeBase"_s).startsWith(u"—"_s));
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_profile_finance_%1.png"_s.arg(tag));
        // Collapsed stays collapsed across a reload.
        app.find<QWidget>(u"financeExpandButton"_s)
            ->metaObject()
            ->invokeMethod(app.find<QWidget>(u"financeExpandButton"_s), "click");
        platform::View::flushPendingRebuilds();
        QVERIFY(app.find<QWidget>(u"financeNet"_s) == nullptr);
        // Reloads through the controller of the section already on screen. The flush after it
        // rebuilds the widgets, which is the moment a forgotten collapsed state would bring
        // financeNet back.
        awaitTask(page->financeController()->load());
        platform::View::flushPendingRebuilds();
        QVERIFY(app.find<QWidget>(u"financeNet"_s) == nullptr);

        page->showTab(BranchAdminProfilePage::attendance);
        // Checked without a flush: leaving the tab drops the finance controller immediately, so a
        // pointer to it must not be kept across showTab.
        QVERIFY(page->financeController() == nullptr);
        QVERIFY(QTest::qWaitFor([&] { return app.find<QWidget>(u"attendanceRate"_s) != nullptr; }, 10'000));
        QVERIFY(textOf(app.page(), u"attendanceRate"_s).endsWith(u'%'));
        QVERIFY(app.find<QWidget>(u"attendanceFullLogLink"_s));
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_profile_attendance_%1.png"_s.arg(tag));

        // Back to finance: a fresh section, expanded again.
        page->showTab(BranchAdminProfilePage::finance);
        platform::View::flushPendingRebuilds();
        // The section was collapsed when it was left, so this shows that the state lives no longer
        // than the section.
        QVERIFY(app.find<QWidget>(u"financeNet"_s));
    }

    void faceCardKeepsItsSubtitleUnderTheTitle_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QSize>("window");
        // Two sizes by two locales give four rows. The screenshot name carries the width but not
        // the height, so the widths must differ.
        for (const QSize window : {QSize(1280, 720), QSize(900, 700)}) {
            QTest::addRow("Arabic, %d by %d", window.width(), window.height()) << QLocale(QLocale::Arabic) << window;
            QTest::addRow("Kurdish, %d by %d", window.width(), window.height()) << kKurdish << window;
        }
    }
    // The two lines read as one block beside the face icon, not one at the card's top and one at its foot.
    void faceCardKeepsItsSubtitleUnderTheTitle()
    {
        QFETCH(QLocale, locale);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(_server->baseUrl(), locale);
        // Resized before the push, so the page is laid out in the target window from the start.
        app.navigator->view()->resize(window);
        app.api.signInAs(*_server, "org_admin");
        const BranchAdminUser admin = demoAdmin(u"karrada.admin@rafidain-demo.iq"_s);
        // The test relies on an account with attendance switched on; a changed demo record fails
        // here and not after the long wait below.
        QVERIFY(admin.attendanceEnabled);
        (void)app.navigator->push(
            u"/branch/branch-admins/profile"_s, QVariantMap {{u"admin"_s, QVariant::fromValue(admin)}});
        QVERIFY(QTest::qWaitFor([&] { return app.find<QWidget>(u"faceCard"_s) != nullptr; }, 10'000));
        auto *card = app.find<QWidget>(u"faceCard"_s);
        auto *title = card->findChild<MyText *>(u"faceTitle"_s);
        auto *subtitle = card->findChild<MyText *>(u"faceSubtitle"_s);
        auto *icon = card->findChild<QWidget *>(u"faceIconBox"_s);
        QVERIFY(title && subtitle && icon);
        // A widget can be found before it has been laid out, when its geometry means nothing yet.
        // Polling for a visible card and a non-zero height makes the measurements below real.
        QTRY_VERIFY(card->isVisible() && subtitle->height() > 0);
        // QRect::bottom() is top plus height minus one, so lines that touch have a gap of 1: a
        // title at 10 with height 20 ends at 29 and the subtitle starts at 30. Geometry is
        // relative to the parent, so the comparison needs both labels in the same one.
        QVERIFY2(subtitle->geometry().top() - title->geometry().bottom() <= platform::px(4),
            qPrintable(u"title ends at %1, subtitle starts at %2"_s.arg(title->geometry().bottom())
                           .arg(subtitle->geometry().top())));
        // The middle of the whole text block, from the title's top to the subtitle's bottom. A
        // block from 10 to 45 gives 27 in integer arithmetic, and the icon's centre must lie
        // within the tolerance of that.
        const int middle = (title->geometry().top() + subtitle->geometry().bottom()) / 2;
        QVERIFY(qAbs(middle - icon->geometry().center().y()) <= platform::px(4));
        const QString shot
            = QDir(testsupport::artifactsDir())
                  .filePath(u"branch_admin_face_card_%1_%2.png"_s.arg(localeTag(locale)).arg(window.width()));
        QVERIFY2(card->grab().save(shot), qPrintable(shot));
    }

    void repairCard()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        const BranchAdminUser lost = demoAdmin(u"no.proxy@rafidain-demo.iq"_s);
        (void)app.navigator->push(
            u"/branch/branch-admins/profile"_s, QVariantMap {{u"admin"_s, QVariant::fromValue(lost)}});
        QVERIFY(QTest::qWaitFor([&] { return app.find<QTabBar>(u"profileTabs"_s) != nullptr; }, 10'000));
        auto *page = qobject_cast<BranchAdminProfilePage *>(app.page());
        page->showTab(BranchAdminProfilePage::finance);
        platform::View::flushPendingRebuilds();
        // For this account the finance tab holds a repair card where the figures would be. The
        // attendance tab uses the same object names with another title.
        QVERIFY(app.find<BranchAdminRepairCard>(u"repairCard"_s));
        QCOMPARE(textOf(app.page(), u"repairTitle"_s), u"تعذر فتح الإدارة المالية الآن"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_profile_repair_ar.png"_s);
        page->showTab(BranchAdminProfilePage::attendance);
        platform::View::flushPendingRebuilds();
        // Looked up afresh after the flush, because the finance tab's label no longer counts once
        // the tab has changed.
        QCOMPARE(textOf(app.page(), u"repairTitle"_s), u"سجل الحضور"_s);
    }

    void actionsLog_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
        QTest::newRow("Kurdish") << kKurdish;
    }
    void actionsLog()
    {
        QFETCH(QLocale, locale);
        testsupport::WayInFixture app(_server->baseUrl(), locale);
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(u"/branch/manager-actions-log"_s);
        QVERIFY(
            QTest::qWaitFor([&] { return app.find<BranchAdminLogCard>(u"branchAdminLogCard"_s) != nullptr; }, 10'000));
        const QString tag = localeTag(locale);
        QCOMPARE(textOf(app.page(), u"filterLabel"_s), u"الكل"_s);
        // The clear button exists only while a filter is set; it is checked again after the filter
        // is applied.
        QVERIFY(app.find<QWidget>(u"filterClearButton"_s) == nullptr);
        auto *page = qobject_cast<BranchAdminActionsLogPage *>(app.page());
        BranchAdminActionsLogController *controller = page->controller();
        // Index 2 is the month segment, as the period check below confirms.
        page->findChild<BranchAdminPeriodTabs *>()->tap(2);
        // The filter is applied only after the month's rows are in, so that a late reply cannot
        // change the list while the cards are being compared.
        QVERIFY(QTest::qWaitFor([&] { return !controller->isLoading.peek(); }, 10'000));
        QCOMPARE(controller->lastActionsLogPeriod.peek(), u"month"_s);
        // The first argument is the account's address, the second the name that the filter label
        // then shows.
        controller->setBranchAdminFilter(u"karrada.deputy@rafidain-demo.iq"_s, u"كرار عماد الحسناوي"_s);
        platform::View::flushPendingRebuilds();
        QCOMPARE(textOf(app.page(), u"filterLabel"_s), u"كرار عماد الحسناوي"_s);
        QVERIFY(app.find<QWidget>(u"filterClearButton"_s));
        const QList<BranchAdminLogCard *> cards = app.page()->findChildren<BranchAdminLogCard *>();
        QVERIFY(!cards.isEmpty());
        // One card per visible item: a card left over from before the filter would make the counts
        // differ.
        QCOMPARE(cards.size(), controller->visibleItems().size());
        for (BranchAdminLogCard *card : cards)
            QVERIFY(card->findChild<MyText *>(u"logActor"_s)->text().startsWith(u"المدير: "_s));
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_actions_log_filtered_%1.png"_s.arg(tag));
        cards.first()->openDetails();
        // The details can open as a dialog or as a sheet inside the view, and either one counts.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return app.navigator->isDialogOpen()
                    || app.navigator->view()->findChild<QWidget *>(u"actionDetailsSheet"_s);
            },
            5'000));
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admin_action_details_%1.png"_s.arg(tag));
    }

    void logCardLines_data()
    {
        QTest::addColumn<std::optional<QString>>("number");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("number and name") << std::optional<QString>(u"1001"_s) << std::optional<QString>(u"محمد"_s)
                                         << u"الموظف: 1001 — محمد"_s;
        // A name of one space counts as missing, so no dash is added after the number.
        QTest::newRow("number alone") << std::optional<QString>(u"1001"_s) << std::optional<QString>(u" "_s)
                                      << u"الموظف: 1001"_s;
        // The number is what the line hangs on: without it the line is empty even though a name is
        // known.
        QTest::newRow("name without number")
            << std::optional<QString>() << std::optional<QString>(u"محمد"_s) << QString();
    }
    void logCardLines()
    {
        QFETCH(std::optional<QString>, number);
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, line);
        BranchAdminActionLogRow row;
        row.employeeNumber = number;
        row.employeeName = name;
        row.actorEmail = u"a@b.iq"_s;
        // Blank but not empty, so the actor line has to fall back to the address.
        row.actorName = u"  "_s;
        QCOMPARE(BranchAdminLogCard::employeeLine(row), line);
        QCOMPARE(BranchAdminLogCard::actorLine(row), u"المدير: a@b.iq"_s);
    }

    void iconFor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("icon");
        QTest::newRow("create") << u"create"_s << u"add_circle"_s;
        QTest::newRow("update") << u"update"_s << u"edit"_s;
        QTest::newRow("delete") << u"delete"_s << u"delete"_s;
        QTest::newRow("cancel") << u"cancel"_s << u"cancel"_s;
        // The match is case-sensitive, so "Create" gets the fallback icon and not the one for
        // "create".
        QTest::newRow("anything else, case kept") << u"Create"_s << u"pending_actions"_s;
    }
    void iconFor()
    {
        QFETCH(QString, action);
        QFETCH(QString, icon);
        QCOMPARE(BranchAdminLogCard::iconFor(action), icon);
    }

    void periodSegmentsAnimateAndReport()
    {
        QStringList tapped;
        BranchAdminPeriodTabs tabs(0, [&tapped](const QString &key) { tapped.append(key); });
        tabs.resize(300, 44);
        tabs.tap(2);
        // Tapping the segment already selected still reports, so two taps give two entries.
        tabs.tap(2);
        QCOMPARE(tapped, (QStringList {u"month"_s, u"month"_s}));
        QCOMPARE(tabs.selected(), 2);
        QCOMPARE(BranchAdminPeriodTabs::kChangeMs, 180);
        // Right to left: "اليوم" sits at the right edge.
        QVERIFY(tabs.segmentRect(0).left() > tabs.segmentRect(2).left());
    }

    void editFormReturn_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("name");
        // The two rows use different names, so one row's result cannot pass for the other's.
        QTest::newRow("the saved record updates the header") << true << u"سيف الكناني المعدل"_s;
        QTest::newRow("closed without saving refetches by id") << false << u"سيف علي الكناني الجديد"_s;
    }
    void editFormReturn()
    {
        QFETCH(bool, saved);
        QFETCH(QString, name);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        BranchAdminUser account = demoAdmin(u"no.proxy@rafidain-demo.iq"_s);
        QVERIFY(!account.id.isEmpty());
        (void)app.navigator->push(
            u"/branch/branch-admins/profile"_s, QVariantMap {{u"admin"_s, QVariant::fromValue(account)}});
        QVERIFY(QTest::qWaitFor([&] { return app.find<QPushButton>(u"editInfoButton"_s) != nullptr; }, 10'000));
        QWidget *profile = app.page();
        QTest::mouseClick(app.find<QPushButton>(u"editInfoButton"_s), Qt::LeftButton);
        QTRY_VERIFY(app.navigator->currentPage() != profile);
        if (saved) {
            // Changed only in the local copy. The server never learns this name, so the header can
            // only take it from the value handed to pop.
            account.fullName = name;
            QVERIFY(app.navigator->pop(QVariant::fromValue(account)));
        } else {
            // Writes behind the application's back, so the new name can reach the header only
            // through a fresh fetch. The bound values follow the placeholders: name first, then
            // id.
            devserver::Database(_server->dbPath().toStdString())
                .execute("UPDATE users SET full_name = ? WHERE id = ?", {name.toStdString(), account.id.toStdString()});
            QVERIFY(app.navigator->pop());
        }
        // Compares page pointers: the profile that was open before returns, not a new one built in
        // its place.
        QTRY_COMPARE(app.navigator->currentPage(), profile);
        QTRY_COMPARE(textOf(app.page(), u"profileName"_s), name);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBranchAdminProfilePages)
#include "tst_branch_admin_profile_pages.moc"
