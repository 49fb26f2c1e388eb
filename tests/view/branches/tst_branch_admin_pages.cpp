#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "utils/app_colors.h"
#include "view/branches/add_edit_branch_admin_page.h"
#include "view/branches/branch_admin_card.h"
#include "view/branches/branch_admins_page.h"
#include "view/branches/segment_chip.h"
#include "widget/my_text.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Used in screenshot names, so the runs of the two languages do not overwrite each other. A locale
// other than Central Kurdish is tagged "ar".
QString localeTag(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? u"ckb"_s : u"ar"_s;
}

} // namespace

class TestBranchAdminPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    // A row of a card's menu shows its hover while the mouse is over it.
    void menuRowShowsItsHover()
    {
        BranchAdminUser admin;
        admin.id = u"a1"_s;
        admin.email = u"ali@example.iq"_s;
        admin.fullName = u"علي حسن"_s;
        admin.isActive = true;
        BranchAdminCard card(admin, {});
        QMenu *menu = card.buildMenu();
        QWidget *row = menu->findChild<QWidget *>(u"adminMenu_edit"_s);
        // The row is never shown, so its style is applied explicitly before its pixels are read.
        row->ensurePolished();
        // Without this check a row that is grey all the time would pass the hover check below.
        QVERIFY(row->grab().toImage().pixelColor(2, 2) != AppColors::grayBackground());
        // No real pointer is involved: the attribute that Qt sets when the mouse enters is set by
        // hand, and the next grab paints the row in that state.
        row->setAttribute(Qt::WA_UnderMouse);
        QCOMPARE(row->grab().toImage().pixelColor(2, 2), AppColors::grayBackground());
        delete menu;
    }

    // Below 720 the content is as wide as the window. From 720 on it is 0.52 of the window, so 720
    // gives 374.4, and 2000 would give 1040 but stops at the cap of 760.
    void contentMaxWidth_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("width");
        QTest::newRow("700 keeps the window") << 700.0 << 700.0;
        QTest::newRow("719 keeps the window") << 719.0 << 719.0;
        QTest::newRow("720 narrows to 0.52") << 720.0 << 374.4;
        QTest::newRow("1000") << 1000.0 << 520.0;
        QTest::newRow("2000 capped at 760") << 2000.0 << 760.0;
    }
    void contentMaxWidth()
    {
        QFETCH(double, window);
        QFETCH(double, width);
        QCOMPARE(AddEditBranchAdminPage::contentMaxWidth(window), width);
    }

    void cards_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
        QTest::newRow("Kurdish") << kKurdish;
    }
    void cards()
    {
        QFETCH(QLocale, locale);
        testsupport::WayInFixture app(_server->baseUrl(), locale);
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(u"/branch/branch-admins"_s);
        // The list appears only after its data has arrived, so its presence is the signal that the
        // cards can be collected.
        QVERIFY(QTest::qWaitFor([&] { return app.find<QListView>(u"branchAdminsList"_s) != nullptr; }, 10'000));
        const QList<BranchAdminCard *> cards = app.page()->findChildren<BranchAdminCard *>();
        QVERIFY(cards.size() >= 4);
        for (BranchAdminCard *card : cards) {
            const BranchAdminUser &admin = card->admin();
            QCOMPARE(card->findChild<MyText *>(u"branchAdminName"_s)->text(), BranchAdminCard::displayName(admin));
            QCOMPARE(card->findChild<MyText *>(u"branchAdminStatus"_s)->text(), admin.isActive ? u"فعال"_s : u"معلّق"_s);
            // A phone that is absent, empty or made of spaces counts as none, and the row must
            // then not exist at all.
            QCOMPARE(card->findChild<QWidget *>(u"branchAdminPhoneRow"_s) != nullptr,
                !admin.phone.value_or(QString()).trimmed().isEmpty());
            // The toggle entry offers the opposite of the current state: "suspend" for an active
            // administrator, "activate" for a suspended one.
            QMenu *menu = card->buildMenu();
            QVERIFY(menu->findChild<QWidget *>(u"adminMenu_toggle"_s)->findChild<MyText *>()->text()
                == (admin.isActive ? u"تعليق"_s : u"تفعيل"_s));
            menu->deleteLater();
        }
        // An administrator without a name is shown by e-mail address. The loop above compares with
        // displayName itself, so this literal is what pins the fallback down.
        QVERIFY(std::any_of(cards.begin(), cards.end(), [](BranchAdminCard *c) {
            return c->findChild<MyText *>(u"branchAdminName"_s)->text() == u"s.unnamed@rafidain-demo.iq"_s;
        }));
        QCOMPARE(BranchAdminCard::branchesLine({}), u"الفروع: —"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"branch_admins_list_%1.png"_s.arg(localeTag(locale)));
        // The menu of the first card, open over the list.
        QMenu *menu = cards.first()->buildMenu();
        // popup returns at once, unlike exec, so the test can go on and photograph the open menu.
        menu->popup(cards.first()->findChild<QWidget *>(u"branchAdminMenuButton"_s)->mapToGlobal(QPoint(0, 30)));
        QTest::qWait(50);
        // A menu is a window of its own and is missing from a grab of the view. It is painted onto
        // the picture afterwards, at its screen position translated into the view.
        QPixmap shot = app.navigator->view()->grab();
        {
            QPainter painter(&shot);
            const QPoint at = app.navigator->view()->mapFromGlobal(menu->pos());
            menu->render(&painter, at);
        }
        QVERIFY(shot.save(
            QDir(testsupport::artifactsDir()).filePath(u"branch_admins_menu_%1.png"_s.arg(localeTag(locale)))));
        menu->close();
    }

    void form_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("editing");
        QTest::newRow("Arabic create") << QLocale(QLocale::Arabic) << false;
        QTest::newRow("Kurdish create") << kKurdish << false;
        QTest::newRow("Arabic edit") << QLocale(QLocale::Arabic) << true;
        QTest::newRow("Kurdish edit") << kKurdish << true;
    }
    void form()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, editing);
        testsupport::WayInFixture app(_server->baseUrl(), locale);
        app.api.signInAs(*_server, "org_admin");
        QVariant argument;
        // Editing needs an existing administrator, so the list is opened first and its first entry
        // is handed over. When creating, the argument stays an invalid QVariant.
        if (editing) {
            (void)app.navigator->push(u"/branch/branch-admins"_s);
            auto *list = platform::ControllerRegistry::instance().find<BranchAdminsController>();
            QVERIFY(QTest::qWaitFor([&] { return !list->isLoading.peek(); }, 10'000));
            argument = QVariantMap {{u"admin"_s, QVariant::fromValue(list->admins.peek().first())}};
        }
        (void)app.navigator->push(u"/branch/branch-admins/add-edit"_s, argument);
        auto *form = platform::ControllerRegistry::instance().find<AddBranchAdminController>();
        QVERIFY(QTest::qWaitFor([&] { return !form->isLoading.peek(); }, 10'000));
        auto *page = qobject_cast<AddEditBranchAdminPage *>(app.page());
        QVERIFY(page);
        const QString name = u"branch_admin_form_%1_%2"_s.arg(editing ? u"edit"_s : u"create"_s, localeTag(locale));
        for (int tab = 0; tab < 3; ++tab) {
            page->setCurrentTab(tab);
            // Attendance is switched on so that the screenshot includes what depends on it, and it
            // stays on for the rest of the test.
            if (tab == 1)
                form->setAttendanceEnabled(true);
            // In edit mode the availability of the e-mail is looked up asynchronously. Waiting for
            // a value keeps the screenshot from catching the check in progress.
            if (tab == 2 && editing)
                QVERIFY(QTest::qWaitFor([&] { return form->emailAvailable.peek().has_value(); }, 5000));
            testsupport::saveScreenshot(app.navigator->view(), u"%1_tab%2.png"_s.arg(name).arg(tab));
        }
        if (editing) {
            // The administrator's own unchanged address must be reported as available, and the
            // password label must say that a new one is optional.
            QCOMPARE(app.find<MyText>(u"emailAvailability"_s)->text(), u"متاح"_s);
            QCOMPARE(app.find<MyText>(u"branchAdminPasswordLabel"_s)->text(), u"كلمة مرور جديدة (اختياري)"_s);
            form->email.set(u"n.aldulaimi@rafidain-demo.iq"_s);
            // The value is an optional with three states. Comparing with optional(false) waits for
            // a definite "taken" and is not satisfied by an empty value.
            QVERIFY(QTest::qWaitFor([&] { return form->emailAvailable.peek() == std::optional(false); }, 5000));
            testsupport::saveScreenshot(app.navigator->view(), name + u"_taken.png"_s);
        } else {
            // The flag is set by hand, so the saving layer can be seen without sending a request.
            // It is cleared again before the salary steps that follow.
            form->isSaving.set(true);
            testsupport::saveScreenshot(app.navigator->view(), name + u"_saving.png"_s);
            QVERIFY(app.find<QWidget>(u"branchAdminSavingLayer"_s));
            form->isSaving.set(false);
        }
        // The loop ended on the last tab, while the salary chips are on this one.
        page->setCurrentTab(1);
        // Rebuilds are queued, so they are carried out here before the chip is looked up;
        // otherwise the search could run on the previous widgets.
        platform::View::flushPendingRebuilds();
        auto *daily = app.find<SegmentChip>(u"salaryDailyChip"_s);
        QVERIFY(daily);
        // An edited administrator may already be on a daily wage. The tap then changes nothing, so
        // the animation length is checked only after a real switch from monthly.
        const bool wasMonthly = form->isMonthly.peek();
        Q_EMIT daily->tapped();
        QVERIFY(!form->isMonthly.peek());
        if (wasMonthly)
            QCOMPARE(daily->animation()->duration(), SegmentChip::kAnimationMs);
        platform::View::flushPendingRebuilds();
        // The first payout field goes with a monthly salary and must be gone once the wage is
        // daily.
        QVERIFY(!app.find<QWidget>(u"branchAdminFirstPayout"_s));
    }

    // A page opened while an edit is being saved goes with the form; the list under the form stays.
    void savedEditClosesTheFormWithThePageOpenedOverIt()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(u"/branch/branch-admins"_s);
        QWidget *under = app.navigator->currentPage();
        auto *list = platform::ControllerRegistry::instance().find<BranchAdminsController>();
        QVERIFY(QTest::qWaitFor([&] { return !list->isLoading.peek(); }, 10'000));
        const QVariantMap argument {{u"admin"_s, QVariant::fromValue(list->admins.peek().first())}};
        (void)app.navigator->push(u"/branch/branch-admins/add-edit"_s, argument);
        auto *form = platform::ControllerRegistry::instance().find<AddBranchAdminController>();
        // The save starts only after the e-mail check has its answer, so the two do not overlap.
        QVERIFY(QTest::qWaitFor(
            [&] { return !form->isLoading.peek() && form->emailAvailable.peek().has_value(); }, 10'000));
        // The save is detached so that the test can act while it is running. It gets as far as
        // setting isSaving before it returns here, and the extra page must be pushed before the
        // event loop runs again, or the save might finish first.
        platform::detach(form, form->onSavePressed());
        QVERIFY(form->isSaving.peek());
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
        // The list must be the sole page left and the very same widget as before. Both the form
        // and the page pushed over it have to be closed by the save.
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator->pages(), QList<QWidget *> {under}, 10'000);
    }
};

QTEST_MAIN(TestBranchAdminPages)
#include "tst_branch_admin_pages.moc"
