/*
 * Drives the employee permissions page through its navigator and controller against a local test
 * server, signed in as an organisation administrator. Accounts are named by employee number or by
 * address in the data rows; the tests turn these into ids over the API, push the page with the
 * matching argument and wait until its controller has loaded. From there they compare controller
 * state with the named widgets on screen, either after loading or after clicks on switches, chips
 * and list rows. The last test starts a save and pushes another page before it ends, so there the
 * order of save, push and dismissal is what is tested.
 */
#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "routes.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"
#include "view/branches/segment_chip.h"
#include "view/employees/employee_account_permissions_page.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Any language other than Central Kurdish gives "ar", so a third locale would share row names and
// screenshot files with Arabic.
QString localeTag(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? u"ckb"_s : u"ar"_s;
}

} // namespace

class TestEmployeeAccountPermissionsPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void regionsByAccount_data();
    void regionsByAccount();
    void colleagueSearchAndTicks();
    void switchesBringTheFinanceCardBack();
    void savedFormClosesWithThePageOpenedOverIt_data();
    void savedFormClosesWithThePageOpenedOverIt();

private:
    // The page's controller once its permissions and colleagues are in, or nullptr when they did not load.
    EmployeeAccountPermissionsController *_open(testsupport::WayInFixture &app, const QVariantMap &argument);
    QString _idOf(const QString &key);
};

// A key with an @ is looked up among the branch administrators first and, if absent there, still
// runs through the employee numbers; "1006" skips the first loop. No match ends in qFatal, which
// aborts the whole run, so callers never get an empty id.
QString TestEmployeeAccountPermissionsPage::_idOf(const QString &key)
{
    if (key.contains(u'@')) {
        for (const BranchAdminUser &admin : awaitTask(BranchAdminsApiService().fetchBranchAdmins())) {
            if (admin.email == key)
                return admin.id;
        }
    }
    for (const EmployeeListRow &row : awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items) {
        if (row.employeeNumber == key)
            return row.id;
    }
    qFatal("no such account");
}

// The key in the argument map decides the kind of account: employee_id for an employee,
// branch_admin_user_id for an administrator.
EmployeeAccountPermissionsController *TestEmployeeAccountPermissionsPage::_open(
    testsupport::WayInFixture &app, const QVariantMap &argument)
{
    (void)app.navigator->push(routes::branchEmployeeAccountPermissions, argument);
    // Looked up straight after the push, so the page has to have registered its controller by the
    // time push returns.
    auto *c = platform::ControllerRegistry::instance().find<EmployeeAccountPermissionsController>();
    // While loading only the ring shows, and no save button.
    if (c->isLoading.peek()) {
        // qVerify is called directly because the QVERIFY macro holds a bare return, which does not
        // compile in a function that returns a pointer. A failure here is recorded, but the
        // function carries on.
        QTest::qVerify(app.find<QWidget>(u"permissionsLoading"_s) != nullptr, "ring", "", __FILE__, __LINE__);
        QTest::qVerify(app.find<QPushButton>(u"permissionsSave"_s) == nullptr, "save", "", __FILE__, __LINE__);
    }
    if (!QTest::qWaitFor([&] { return !c->isLoading.peek(); }, 10'000))
        return nullptr;
    // An employee's colleagues load after the permissions.
    if (!c->isBranchAdminAccount.peek()
        && !QTest::qWaitFor([&] { return !c->leaveManageCandidates.peek().isEmpty(); }, 5000))
        return nullptr;
    // Sections rebuilt after the colleagues or branches came in show on the next turns of the loop.
    testsupport::drainEvents();
    return c;
}

// Three accounts in two locales make six rows. The shot column names the screenshot and also tells
// the test which regions to expect.
void TestEmployeeAccountPermissionsPage::regionsByAccount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("shot");
    for (const QLocale &locale : {QLocale(QLocale::Arabic), kKurdish}) {
        const QString tag = localeTag(locale);
        QTest::addRow("employee %s", qPrintable(tag)) << locale << u"1006"_s << u"employee"_s;
        QTest::addRow("administrator with finance %s", qPrintable(tag))
            << locale << u"a.alrubaie@rafidain-demo.iq"_s << u"admin_finance"_s;
        QTest::addRow("administrator without finance %s", qPrintable(tag))
            << locale << u"n.aldulaimi@rafidain-demo.iq"_s << u"admin_banner"_s;
    }
}

void TestEmployeeAccountPermissionsPage::regionsByAccount()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, account);
    QFETCH(QString, shot);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    // The same @ rule as in _idOf, here choosing the argument key and the expected regions.
    const bool admin = account.contains(u'@');
    const QString id = _idOf(account);
    EmployeeAccountPermissionsController *c = _open(app, {{admin ? u"branch_admin_user_id"_s : u"employee_id"_s, id}});
    QVERIFY(c);
    QVERIFY(qobject_cast<EmployeeAccountPermissionsPage *>(app.page()));
    QCOMPARE(c->isBranchAdminAccount.peek(), admin);
    QCOMPARE(app.find<QWidget>(u"adminLoginCard"_s) != nullptr, admin);
    QCOMPARE(app.find<QWidget>(u"adminBranchesCard"_s) != nullptr, admin);
    QCOMPARE(app.find<QWidget>(u"employeeLoginCard"_s) != nullptr, !admin);
    QCOMPARE(app.find<QWidget>(u"leaveManageCard"_s) != nullptr, !admin);
    // The banner and the finance card exclude each other: only admin_banner shows the banner,
    // while the employee and admin_finance show the card.
    const bool banner = shot == u"admin_banner";
    QCOMPARE(app.find<QWidget>(u"permissionsInfoBanner"_s) != nullptr, banner);
    QCOMPARE(app.find<QWidget>(u"financeCard"_s) != nullptr, !banner);
    QVERIFY(app.find<QPushButton>(u"permissionsSave"_s)->isEnabled());
    if (admin) {
        // value(0) on an empty selection gives an empty id instead of asserting, so the lookup
        // then fails as an ordinary check.
        QVERIFY(app.find<QWidget>(u"permissionsBranch_"_s + c->selectedBranchIds.peek().value(0)) != nullptr);
    } else {
        QVERIFY(app.find<QListView>(u"colleagueList"_s)->isVisible());
        // The subtitle is the number of ticked colleagues: two for account 1006 as loaded, and "1"
        // in colleagueSearchAndTicks once a single one is ticked.
        QCOMPARE(app.find<MyText>(u"leaveManageSwitchSubtitle"_s)->text(), u"2"_s);
    }
    testsupport::saveScreenshot(app.navigator->view(), u"account_permissions_%1_%2.png"_s.arg(shot, localeTag(locale)));
    // The whole scrolled column as well.
    testsupport::saveScreenshot(app.find<QScrollArea>(u"permissionsScroll"_s)->widget(),
        u"account_permissions_%1_%2_full.png"_s.arg(shot, localeTag(locale)));
}

// Works through one page in sequence: search, clear, untick, switch off and on, tick by mouse,
// then change the account type. Each step starts from the state the one before left.
void TestEmployeeAccountPermissionsPage::colleagueSearchAndTicks()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeAccountPermissionsController *c = _open(app, {{u"employee_id"_s, _idOf(u"1006"_s)}});
    QVERIFY(c);
    auto *list = app.find<QListView>(u"colleagueList"_s);
    auto *clear = app.find<QToolButton>(u"colleagueSearchClear"_s);
    QVERIFY(list && clear);
    // The unfiltered row count, kept as the mark that the filtered and the cleared list are
    // measured against.
    const int all = list->model()->rowCount();
    QCOMPARE(all, c->leaveManageCandidates.peek().size());
    QVERIFY(!clear->isVisible());

    QLineEdit *search = app.find<AuthInputField>(u"colleagueSearch"_s)->lineEdit();
    // The word is sent as the text of one key event, because keyClicks turns each character into
    // Latin-1 and would lose the Arabic letters.
    QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, u"الموسوي"_s, Qt::NoModifier);
    QVERIFY(clear->isVisible());
    // Strictly between none and all, so a filter that drops everything or nothing fails.
    QVERIFY(list->model()->rowCount() > 0 && list->model()->rowCount() < all);
    // Typed after the Arabic word rather than instead of it, so the joined text matches no
    // colleague.
    QTest::keyClicks(search, u"zzz"_s);
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(app.find<QWidget>(u"colleaguesNoMatch"_s)->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!clear->isVisible());
    QCOMPARE(list->model()->rowCount(), all);
    QCOMPARE(search->text(), QString());

    // Unticking every colleague keeps the delegation on; ticking one turns it on again after a switch-off.
    for (const QString &id : c->leaveManageEmployeeIds.peek())
        c->toggleLeaveManageEmployee(id, false);
    QVERIFY(c->leaveManageEnabled.peek());
    app.find<ToggleSwitch>(u"leaveManageSwitch"_s)->click();
    QVERIFY(!c->leaveManageEnabled.peek());
    QVERIFY(!app.find<QListView>(u"colleagueList"_s));
    c->setLeaveManageEnabled(true);
    // The list could not be found while the delegation was off, so the pointer from before is
    // replaced before it is used again.
    list = app.find<QListView>(u"colleagueList"_s);
    QVERIFY(list);
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the list.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(c->leaveManageEmployeeIds.peek().size(), 1);
    QCOMPARE(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(app.find<MyText>(u"leaveManageSwitchSubtitle"_s)->text(), u"1"_s);

    // The administrator chip hides the employee regions at once.
    QTest::mouseClick(app.find<SegmentChip>(u"accountTypeSegmentSecond"_s), Qt::LeftButton);
    QVERIFY(c->isBranchAdminAccount.peek());
    QVERIFY(!app.find<QWidget>(u"leaveManageCard"_s));
    QVERIFY(app.find<QWidget>(u"adminLoginCard"_s));
}

// Starts from the administrator whose page opens with the banner and no finance card, so the card
// seen later can only have come from the switch.
void TestEmployeeAccountPermissionsPage::switchesBringTheFinanceCardBack()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeAccountPermissionsController *c
        = _open(app, {{u"branch_admin_user_id"_s, _idOf(u"n.aldulaimi@rafidain-demo.iq"_s)}});
    QVERIFY(c);
    QVERIFY(app.find<QWidget>(u"permissionsInfoBanner"_s));
    // Read before the switch is touched, to show that the salary survives the card being absent.
    // Both sides drop their commas, so 500,000 and 500000 compare equal.
    const QString salary = c->salaryField.peek();
    app.find<ToggleSwitch>(u"tasksSwitch"_s)->click();
    QVERIFY(c->tasksEnabled.peek());
    platform::View::flushPendingRebuilds();
    QTRY_VERIFY(!app.find<QWidget>(u"permissionsInfoBanner"_s));
    QTRY_VERIFY(app.find<QWidget>(u"financeCard"_s) && app.find<AuthInputField>(u"permissionsSalary"_s));
    // Shown grouped, as every amount field shows it.
    QTRY_COMPARE(app.find<AuthInputField>(u"permissionsSalary"_s)->lineEdit()->text().remove(u','),
        QString(salary).remove(u','));
    // Flexible hours swap the time tiles for the note and the hours field.
    QVERIFY(app.find<QWidget>(u"arrivalTile"_s));
    app.find<ToggleSwitch>(u"flexibleHoursSwitch"_s)->click();
    QTRY_VERIFY(!app.find<QWidget>(u"arrivalTile"_s));
    QTRY_VERIFY(app.find<QWidget>(u"flexibleNote"_s) && app.find<QWidget>(u"flexibleHours"_s));
    // isVisibleTo asks whether the field would show if the page did, so a field that exists but is
    // hidden fails here.
    QTRY_VERIFY(app.find<QWidget>(u"flexibleHours"_s)->isVisibleTo(app.page()));
}

void TestEmployeeAccountPermissionsPage::savedFormClosesWithThePageOpenedOverIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("account");
    QTest::newRow("employee account") << u"employee_id"_s << u"1006"_s;
    QTest::newRow("branch administrator account") << u"branch_admin_user_id"_s << u"n.aldulaimi@rafidain-demo.iq"_s;
}

// A page opened while the permissions are being saved goes with the form; the page under the form stays.
void TestEmployeeAccountPermissionsPage::savedFormClosesWithThePageOpenedOverIt()
{
    QFETCH(QString, key);
    QFETCH(QString, account);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // The one page that must be left at the end, kept by pointer so that a lookalike would not
    // pass.
    QWidget *under = app.navigator->currentPage();
    EmployeeAccountPermissionsController *c = _open(app, {{key, _idOf(account)}});
    QVERIFY(c);
    // The save runs detached while the test goes on. isSaving has to be set before the save first
    // suspends, or the next check fails and the second page would not be opened in the middle of a
    // save.
    platform::detach(c, c->save());
    QVERIFY(c->isSaving.peek());
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // The notice of the save comes over everything; the form closes once it is dismissed.
    QTRY_VERIFY_WITH_TIMEOUT(app.navigator->isDialogOpen(), 10'000);
    QVERIFY(app.navigator->pop());
    // Compares the whole stack, so both the form and the page pushed over it must be gone.
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator->pages(), QList<QWidget *> {under}, 10'000);
}

QTEST_MAIN(TestEmployeeAccountPermissionsPage)
#include "tst_employee_account_permissions_page.moc"
