/*
 * Drives the salary bonus and deduction pages from sign-in to the recorded movement. Most tests
 * sign in on a local server, open the branch home, push an entry page over it and then work that
 * page through its controller or through real clicks and keys. What happened is read from the
 * navigator (routes, dialogs, snackbars), from the controller's observables and from the requests
 * the server recorded. One server is shared by the whole class, so the cleanup between rows drops
 * controllers and recorded requests; tests that need a route to be missing start a server of their
 * own.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/payroll/salary_bonus_controller.h"
#include "controller/payroll/salary_deduction_controller.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "utils/keyboard_focus.h"
#include "view/payroll/finance_reason_sheet.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/snackbar_queue.h"

#include "database.h"
#include "dev_server.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/machine_zones.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// A failed QVERIFY returns from this helper alone: a null widget is recorded as a failure, and the
// calling test goes on to its next line.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Joins title and message so that one comparison covers both, as in "title: message". With no
// snackbar showing, the result is an empty string, which a test can compare against to say that
// nothing is shown.
QString snackText(const testsupport::WayInFixture &app)
{
    const auto current = app.navigator->snackbars().current();
    return current ? current->title + u": "_s + current->message : QString();
}

} // namespace

// The bonus and deduction flows through the client's own routes, against the stand-in.
class TestSalaryMovementFlow final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared here. A slot ending in _data fills the
    // table for the slot of the same name, which then runs once for each row, with cleanup after
    // each of them.
    void initTestCase();
    void cleanup();

    void initialsOfNames_data();
    void initialsOfNames();
    void listsEmployeesThenAdministratorsOnce();
    void loadsNothingWithoutTokenOrWorkspace_data();
    void loadsNothingWithoutTokenOrWorkspace();
    void failedEmployeeFetchShowsItsMessage();
    void branchAdministratorSeesEmployeesOnly();
    void searchMatchesNamesOnly_data();
    void searchMatchesNamesOnly();
    void reasonForTheServer_data();
    void reasonForTheServer();
    void applyChecksInOrder_data();
    void applyChecksInOrder();
    void confirmReadsTheAmount_data();
    void confirmReadsTheAmount();
    void typedAmountIsReadAndGroupedInTheField();
    void confirmedMovementLandsOnTheBranchHome_data();
    void confirmedMovementLandsOnTheBranchHome();
    void failedConfirmKeepsThePageAndInputs();
    void occurrenceFollowsTheOrganisationClock();
    void screenshots_data();
    void screenshots();
    void enterAppliesFromAFieldNotFromTheMessage_data();
    void enterAppliesFromAFieldNotFromTheMessage();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void leavingTypedValuesAsksFirst_data();
    void leavingTypedValuesAsksFirst();
    void escapeFromTheConfirmationGivesTheFocusBack_data();
    void escapeFromTheConfirmationGivesTheFocusBack();
    void confirmationOpensOnItsConfirmButton_data();
    void confirmationOpensOnItsConfirmButton();
    void reasonSheetOpensOnItsFirstChoice_data();
    void reasonSheetOpensOnItsFirstChoice();

private:
    // Signs in, opens the branch home and the bonus or deduction route over it; waits for the people.
    template <typename C>
    C *_open(testsupport::WayInFixture &app, const std::string &role = "org_admin",
        testsupport::DevServerFixture *server = nullptr);
    template <typename C> void _fill(C *c, const QString &amount, const QString &reason);
};

void TestSalaryMovementFlow::initTestCase()
{
    // Recording has to be switched on here, because many tests check the body, the count or the
    // absence of a request through the recorded list.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

// Runs after each data row as well as after each plain test. Without it a POST from one row would
// still be found by the next row, and the tests that count posts or expect none would read stale
// entries.
void TestSalaryMovementFlow::cleanup()
{
    clearControllers();
    _server->clearRecordedRequests();
}

// Gives the controller of the opened entry page, or nullptr when a step fails, since QVERIFY
// cannot be used in a function that returns a value. Callers therefore check the result before
// using it. On success the employee list is not empty, which `_fill` and the tests calling first()
// on it rely on.
template <typename C>
C *TestSalaryMovementFlow::_open(
    testsupport::WayInFixture &app, const std::string &role, testsupport::DevServerFixture *server)
{
    // The sign-in has to go to the same server whose base URL the fixture was built with, so a
    // test with its own server passes it here as well.
    app.api.signInAs(server ? *server : *_server, role);
    // The first branch of the list serves as the workspace; with no branch there is nothing to
    // open.
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)app.navigator->replaceAll(routes::branchHome, QVariant::fromValue(all.items.first()));
    // The branch home has to finish its startup before the entry page is pushed over it. The wait
    // runs the event loop for at most ten seconds.
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QSignalSpy finished(home, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    // The route follows from the controller type: SalaryBonusController opens the bonus page, and
    // any other type opens the deduction page, so `C` has to be one of the two.
    const bool bonus = std::is_same_v<C, SalaryBonusController>;
    (void)app.navigator->push(bonus ? routes::branchSalaryBonus : routes::branchSalaryDeduction);
    auto *c = platform::ControllerRegistry::instance().find<C>();
    // Both conditions are needed. Before the fetch begins the loading flag is false too, so the
    // flag alone would pass too early; the list has to be filled and the fetch over. A page whose
    // list stays empty runs into the time limit and gives nullptr, so tests of an empty list
    // cannot use this helper.
    if (!c || !QTest::qWaitFor([c] { return !c->employees.peek().isEmpty() && !c->isLoadingEmployees.peek(); }, 10'000))
        return nullptr;
    // Messages shown on the way here are dropped, so that a snackbar read later comes from the
    // test's own steps.
    app.navigator->snackbars().clear();
    return c;
}

// Writes the values straight into the controller, past the input fields. An amount set this way is
// not regrouped: "2500" stays "2500" on the confirmation, while the same digits typed into the
// field would get their comma. The employee list must not be empty.
template <typename C> void TestSalaryMovementFlow::_fill(C *c, const QString &amount, const QString &reason)
{
    c->selectEmployee(c->employees.peek().first());
    c->amountController.set(amount);
    c->selectedReason.set(reason);
}

void TestSalaryMovementFlow::initialsOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    QTest::newRow("one word: its first two letters, upper-cased") << u"Ali"_s << u"AL"_s;
    QTest::newRow("one letter") << u"a"_s << u"A"_s;
    QTest::newRow("blanks only") << u"   "_s << u"?"_s;
    QTest::newRow("three words: first and last") << u"mona ali hasan"_s << u"MH"_s;
    // The blanks around and between the names make no empty words: the two words left give ع and
    // ح, set side by side without upper-casing.
    QTest::newRow("Arabic stays as it is") << u" علي  حسن "_s << u"عح"_s;
}

void TestSalaryMovementFlow::initialsOfNames()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(financeEntryInitials(name), initials);
}

// Changes the demo data, builds the expected list from the two services and compares it with the
// controller's list, order included. Then it turns a proxy record into an ordinary employee and
// checks that the person is listed once.
void TestSalaryMovementFlow::listsEmployeesThenAdministratorsOnce()
{
    // One employee without a number, and the demo's branch administrator also over the first branch.
    devserver::Database db(_server->dbPath().toStdString());
    // A first client is opened just to learn the branch id. It is closed again before the data is
    // changed, so the second client loads the changed rows.
    QString branchId;
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_open<SalaryBonusController>(app));
        branchId = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
    }
    // Picks one real employee of the branch, not an administrator's proxy record. Sorting by
    // creation time and then by rowid makes the choice the same on each run.
    const auto plain = db.queryOne("SELECT id, employee_number FROM employees WHERE is_branch_admin_proxy = 0 AND "
                                   "branch_id = ? ORDER BY created_at, rowid LIMIT 1",
        {branchId.toStdString()});
    QVERIFY(plain);
    // The old number stays in `plain`, from where the guard below writes it back.
    db.execute("UPDATE employees SET employee_number = NULL WHERE id = ?", {(*plain)["id"]});
    // Links an administrator that already has a branch to this one too. OR IGNORE keeps the
    // statement from failing when the link is already there.
    db.execute("INSERT OR IGNORE INTO branch_admin_branches (user_id, branch_id) SELECT user_id, ? FROM "
               "branch_admin_branches LIMIT 1",
        {branchId.toStdString()});
    // A guard is used because a failing QVERIFY or QCOMPARE returns from the test at once; the
    // number is put back on that path too, for the tests that follow.
    const auto restore = qScopeGuard([&] {
        db.execute(
            "UPDATE employees SET employee_number = ? WHERE id = ?", {(*plain)["employee_number"], (*plain)["id"]});
    });
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    // The expected list is built from the same two services, independently of the controller, so
    // the comparison covers how the controller merges them and not just what it holds.
    const auto staff = awaitTask(EmployeesApiService().fetchAllEmployees(branchId)).items;
    const auto admins = awaitTask(BranchAdminsApiService().fetchBranchAdmins(branchId));
    QList<BonusEmployee> expected;
    QStringList seen;
    // Employees come first, in the order of the service. Their trimmed ids are remembered for the
    // administrators below.
    for (const auto &row : staff) {
        expected.append(BonusEmployee::fromEmployeeRow(row));
        seen.append(row.id.trimmed());
    }
    for (const auto &admin : admins) {
        // An administrator without a proxy id is left out, and so is one whose id has been listed
        // already. With employees a and b and administrators b, c and one without an id, the
        // result is a, b, c.
        const QString id = admin.proxyEmployeeId.value_or(QString()).trimmed();
        if (!id.isEmpty() && !seen.contains(id)) {
            expected.append(BonusEmployee::fromBranchAdmin(admin));
            seen.append(id);
        }
    }
    QCOMPARE(c->employees.peek(), expected);
    const QString plainId = QString::fromStdString((*plain)["id"].get<std::string>());
    const auto withoutNumber
        = std::find_if(expected.cbegin(), expected.cend(), [&](const BonusEmployee &p) { return p.id == plainId; });
    QVERIFY(withoutNumber != expected.cend());
    // The employee whose number was set to NULL is shown with a dash in its place.
    QCOMPARE(withoutNumber->employeeNumber, u"—"_s);
    // The administrators come after every employee, through the proxy id, with the e-mail as the number.
    const auto proxied = std::find_if(admins.crbegin(), admins.crend(),
        [](const BranchAdminUser &admin) { return !admin.proxyEmployeeId.value_or(QString()).trimmed().isEmpty(); });
    // The search runs from the end of the list, so it finds the last administrator that has a
    // proxy id. That person's entry should also be the last of the expected list.
    QVERIFY(proxied != admins.crend());
    const QString proxyId = proxied->proxyEmployeeId->trimmed();
    QCOMPARE(expected.last().id, proxyId);
    QCOMPARE(expected.last().jobTitle, u"مدير فرع"_s);
    QCOMPARE(expected.last().employeeNumber, proxied->email);

    // Shown among the employees too, the proxy record is listed once, as the employee.
    db.execute("UPDATE employees SET is_branch_admin_proxy = 0, branch_id = ? WHERE id = ?",
        {branchId.toStdString(), proxyId.toStdString()});
    // Locals are destroyed in reverse order: the client `again` closes first, then this guard
    // marks the record as a proxy again, and `restore` returns the employee number last.
    const auto back = qScopeGuard(
        [&] { db.execute("UPDATE employees SET is_branch_admin_proxy = 1 WHERE id = ?", {proxyId.toStdString()}); });
    testsupport::WayInFixture again(_server->baseUrl());
    // The deduction page is opened this time, so the merging of the two lists is exercised through
    // both controllers.
    auto *fresh = _open<SalaryDeductionController>(again);
    QVERIFY(fresh);
    const auto people = fresh->employees.peek();
    QCOMPARE(std::count_if(people.cbegin(), people.cend(), [&](const auto &p) { return p.id == proxyId; }), 1);
    const auto listed = std::find_if(people.cbegin(), people.cend(), [&](const auto &p) { return p.id == proxyId; });
    // The record now comes from both services. Its job title tells which one was used: entries
    // made from an administrator carry this label, as checked above, so any other title means the
    // employee row won.
    QVERIFY(listed->jobTitle != u"مدير فرع"_s);
}

void TestSalaryMovementFlow::loadsNothingWithoutTokenOrWorkspace_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("no token") << false;
    QTest::newRow("no branch workspace") << true;
}

// The page is opened without a branch home under it, so no workspace is set; one row lacks the
// token as well. In both cases the controller must exist and stay idle.
void TestSalaryMovementFlow::loadsNothingWithoutTokenOrWorkspace()
{
    QFETCH(bool, signedIn);
    testsupport::WayInFixture app(_server->baseUrl());
    if (signedIn)
        app.api.signInAs(*_server, "org_admin");
    (void)app.navigator->replaceAll(routes::branchSalaryBonus);
    auto *c = platform::ControllerRegistry::instance().find<SalaryBonusController>();
    QVERIFY(c);
    // A fetch would turn the loading flag on and off again. The spy catches even a short change
    // that a look at the final value would miss.
    QSignalSpy loading(&c->isLoadingEmployees, &platform::ObservableBase::changed);
    // The absence of a request cannot be waited for, so pending work is drained first; the checks
    // below would otherwise pass just because a request had not been sent yet.
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/employees"_s));
    QCOMPARE(loading.count(), 0);
    QVERIFY(c->employees.peek().isEmpty());
    // Other requests may have been recorded by now. The test asks only that none of them is for
    // the employee list.
    QVERIFY(_server->recordedRequests().empty() || !_server->lastRequest("GET", "/employees"));
    // Nobody has been chosen either, yet the message speaks of a branch without employees: that
    // check comes before the one for a chosen employee.
    c->onApply();
    QCOMPARE(snackText(app), u"تنبيه: لا يوجد موظفون في هذا الفرع"_s);
}

// Goes through the opening steps by hand, because `_open` waits for a filled list and clears the
// snackbars, while here the list stays empty and the snackbar is what is being tested.
void TestSalaryMovementFlow::failedEmployeeFetchShowsItsMessage()
{
    // This server answers the other routes as usual and lacks just the employee list, so sign-in
    // and branch home still work.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /employees"}; });
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    (void)app.navigator->replaceAll(routes::branchHome, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QSignalSpy finished(home, &BranchHomeController::startupFinished);
    QVERIFY(finished.wait(10'000));
    // Whatever the branch home has shown is dropped, so the snackbar read below belongs to the
    // deduction page.
    app.navigator->snackbars().clear();
    (void)app.navigator->push(routes::branchSalaryDeduction);
    auto *c = platform::ControllerRegistry::instance().find<SalaryDeductionController>();
    // The start of the fetch is awaited before its end. The flag is also false before the fetch
    // begins, so waiting for false alone could pass before anything had been asked of the server.
    QTRY_VERIFY(c->isLoadingEmployees.peek());
    QTRY_VERIFY(!c->isLoadingEmployees.peek());
    QVERIFY(c->employees.peek().isEmpty());
    const auto shown = app.navigator->snackbars().current();
    QVERIFY(shown);
    QCOMPARE(shown->title, u"تنبيه"_s);
    QCOMPARE(shown->position, platform::Snackbar::Position::Bottom);
    QCOMPARE(shown->message, u"Not Found"_s); // the 404 of the missing route, as the server words it
}

void TestSalaryMovementFlow::branchAdministratorSeesEmployeesOnly()
{
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app, "branch_admin");
    QVERIFY(c);
    // The loop cannot pass on an empty list, since `_open` gives a controller only once at least
    // one person is loaded.
    for (const auto &person : c->employees.peek())
        QVERIFY(person.jobTitle != u"مدير فرع"_s);
    QCOMPARE(snackText(app), QString());
}

void TestSalaryMovementFlow::searchMatchesNamesOnly_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matchesFirst");
    // The queries are placeholders, filled in by the test from the first employee loaded, because
    // the demo names are not fixed here.
    QTest::newRow("part of the name, other case and blanks") << u"  %1 "_s << true;
    QTest::newRow("the job title is not searched") << u"job"_s << false;
    QTest::newRow("the number is not searched") << u"number"_s << false;
}

void TestSalaryMovementFlow::searchMatchesNamesOnly()
{
    QFETCH(QString, query);
    QFETCH(bool, matchesFirst);
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    const BonusEmployee first = c->employees.peek().first();
    // Three characters from the second one on are taken and upper-cased, with the blanks of the
    // row kept around them: a name "Ahmed" gives "  HME ". This one query covers a partial match,
    // another case and blanks to be trimmed.
    if (query.contains(u"%1"_s))
        query = query.arg(first.name.mid(1, 3).toUpper());
    else if (query == u"job"_s)
        query = first.jobTitle;
    else
        query = first.employeeNumber;
    // A job title or number that happens to be part of the name would match rightly, so the row
    // proves nothing then and is skipped.
    if (!matchesFirst && first.name.toLower().contains(query.trimmed().toLower()))
        QSKIP("the demo name holds that text");
    c->openAssigneesExpanded();
    c->searchController.set(query);
    // The query keeps the text just as it was set, blanks included; trimming and case are a matter
    // of the matching.
    QCOMPARE(c->searchQuery.peek(), query);
    QCOMPARE(c->filteredEmployees().contains(first), matchesFirst);
    // Closing the picker leaves the text in the search. Opening it again lists everyone, so an old
    // search does not hide people.
    c->toggleAssigneesExpanded();
    QCOMPARE(c->searchController.peek(), query);
    c->toggleAssigneesExpanded();
    QCOMPARE(c->filteredEmployees(), c->employees.peek());
}

void TestSalaryMovementFlow::reasonForTheServer_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("sent");
    QTest::newRow("preset alone") << u"غياب"_s << QString() << u"   "_s << u"غياب"_s;
    // The description is trimmed and joined to the preset with a dash between them. The row above,
    // with blanks alone, gets no dash at all.
    QTest::newRow("preset and a description with blanks")
        << u"غياب"_s << QString() << u"  متكرر  "_s << u"غياب — متكرر"_s;
    // غير ذلك is the choice for another reason. The server receives the trimmed text typed by the
    // user and not the name of the choice.
    QTest::newRow("own reason replaces the preset") << u"غير ذلك"_s << u"  سبب خاص "_s << QString() << u"سبب خاص"_s;
}

void TestSalaryMovementFlow::reasonForTheServer()
{
    QFETCH(QString, preset);
    QFETCH(QString, own);
    QFETCH(QString, description);
    QFETCH(QString, sent);
    // The controller is made on its own, without a page or a client: the text depends on the three
    // values set here.
    SalaryDeductionController c;
    c.selectedReason.set(preset);
    c.customReasonController.set(own);
    c.descriptionController.set(description);
    QCOMPARE(c.buildReasonForApi(), sent);
}

void TestSalaryMovementFlow::applyChecksInOrder_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("atTop");
    // Each refused row breaks one condition and keeps the others valid, so the message shows which
    // check stopped it. The blanks in the own reason count as no reason.
    QTest::newRow("nobody chosen") << false << u"100"_s << u"غياب"_s << QString() << u"يرجى تحديد الموظف"_s << true;
    QTest::newRow("amount left at 0.00") << true << u"0.00"_s << u"غياب"_s << QString() << u"يرجى إدخال مقدار الخصم"_s
                                         << true;
    QTest::newRow("amount of blanks") << true << u"  "_s << u"غياب"_s << QString() << u"يرجى إدخال مقدار الخصم"_s
                                      << true;
    QTest::newRow("amount 0") << true << u"0"_s << u"غياب"_s << QString() << u"يرجى إدخال مقدار الخصم"_s << true;
    QTest::newRow("no reason") << true << u"100"_s << QString() << QString() << u"يرجى تحديد سبب الخصم"_s << true;
    QTest::newRow("other without own reason, at the bottom")
        << true << u"100"_s << u"غير ذلك"_s << u"  "_s << u"عند اختيار «غير ذلك» يرجى كتابة السبب في الحقل المخصص"_s
        << false;
    // An empty message marks the row that is let through. Applying does not ask whether the text
    // is a number; confirming does, as the rows of confirmReadsTheAmount show for مئة.
    QTest::newRow("a word passes to the confirmation")
        << true << u"abc"_s << u"غياب"_s << QString() << QString() << true;
}

void TestSalaryMovementFlow::applyChecksInOrder()
{
    QFETCH(bool, choose);
    QFETCH(QString, amount);
    QFETCH(QString, reason);
    QFETCH(QString, own);
    QFETCH(QString, message);
    QFETCH(bool, atTop);
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryDeductionController>(app);
    QVERIFY(c);
    if (choose)
        c->selectEmployee(c->employees.peek().first());
    c->amountController.set(amount);
    c->selectedReason.set(reason);
    c->customReasonController.set(own);
    c->onApply();
    if (message.isEmpty()) {
        // Three routes are the branch home, the entry page and the confirmation over it. A refused
        // attempt stays at two.
        QCOMPARE(app.navigator->pageRoutes().size(), 3);
        QVERIFY(app.find<QWidget>(u"confirmCard"_s));
        // The confirmation shows the amount as it was entered, with the sign and the currency
        // added, even when it is not a number.
        QCOMPARE(app.find<MyText>(u"confirmAmount"_s)->text(), u"- abc د.ع"_s);
        return;
    }
    QCOMPARE(app.navigator->pageRoutes().size(), 2);
    const auto shown = app.navigator->snackbars().current();
    QVERIFY(shown);
    QCOMPARE(shown->title, u"تنبيه"_s);
    QCOMPARE(shown->message, message);
    // The place of the snackbar is part of the check: the message about the missing own reason
    // appears at the bottom, the other warnings at the top.
    QCOMPARE(shown->position, atTop ? platform::Snackbar::Position::Top : platform::Snackbar::Position::Bottom);
}

void TestSalaryMovementFlow::confirmReadsTheAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("sent"); // 0: refused with the invalid-amount text
    // The comma is dropped as a grouping mark and the point kept as the decimal one, so 1,250.5 is
    // sent as 1250.5.
    QTest::newRow("grouped with a fraction") << u"1,250.5"_s << 1250.5;
    QTest::newRow("a million") << u"1,000,000"_s << 1000000.0;
    QTest::newRow("0.0") << u"0.0"_s << 0.0;
    QTest::newRow("negative") << u"-5"_s << 0.0;
    QTest::newRow("a word") << u"مئة"_s << 0.0;
    QTest::newRow("Arabic-Indic digits") << u"٢٥٠٠٠"_s << 25000.0;
    // The digits ۲۵ and ۰۰۰ are parted by the Arabic thousands mark, and the last ۵ follows the
    // Arabic decimal mark, which makes 25000.5.
    QTest::newRow("Extended Arabic-Indic digits with the Arabic marks") << u"۲۵٬۰۰۰٫۵"_s << 25000.5;
    // Number parsers commonly read this word as infinity, which is greater than zero, so a test
    // for a positive amount alone would let it through.
    QTest::newRow("not finite") << u"inf"_s << 0.0;
}

void TestSalaryMovementFlow::confirmReadsTheAmount()
{
    QFETCH(QString, typed);
    QFETCH(double, sent);
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    _fill(c, typed, u"أداء متميز"_s);
    c->onApply();
    // The confirmation is called on the controller directly and awaited to its end, so the request
    // has either been answered or never been sent when the record is read.
    awaitTask(c->onConfirm());
    const auto body = _server->lastRequestJson("POST", "/finance/bonus");
    // The null body shows that a refused amount never reached the server. This holds because
    // cleanup has removed the posts of the earlier rows.
    if (sent == 0) {
        QVERIFY(body.is_null());
        QCOMPARE(snackText(app), u"تنبيه: مقدار المكافأة غير صالح"_s);
        return;
    }
    QCOMPARE(body["amount"].get<double>(), sent);
}

// Typed as an Arabic keyboard writes it: read in the field, grouped there, and the same on the confirmation.
void TestSalaryMovementFlow::typedAmountIsReadAndGroupedInTheField()
{
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    c->selectEmployee(c->employees.peek().first());
    auto *amount = app.find<QWidget>(u"amountField"_s)->findChild<QLineEdit *>();
    QVERIFY(amount);
    // The text already in the field is selected, so the first digit replaces it instead of being
    // added to it.
    amount->selectAll();
    // Each digit is sent as the text of a key event with no key code of its own, one at a time, so
    // the field has to read and regroup while typing: ٢٥٠٠٠ ends as 25,000.
    for (const QChar digit : u"٢٥٠٠٠"_s)
        QTest::sendKeyEvent(QTest::Click, amount, Qt::Key_unknown, QString(digit), Qt::NoModifier);
    QCOMPARE(amount->text(), u"25,000"_s);
    // The controller holds the grouped text of the field, not the digits that were typed. The
    // number is read from it on confirming, which gives 25000 in the request below.
    QCOMPARE(c->amountController.peek(), u"25,000"_s);
    c->selectedReason.set(u"أداء متميز"_s);
    c->onApply();
    QCOMPARE(app.find<MyText>(u"confirmAmount"_s)->text(), u"+ 25,000 د.ع"_s);
    awaitTask(c->onConfirm());
    QCOMPARE(_server->lastRequestJson("POST", "/finance/bonus")["amount"].get<double>(), 25000.0);
}

void TestSalaryMovementFlow::confirmedMovementLandsOnTheBranchHome_data()
{
    QTest::addColumn<bool>("bonus");
    QTest::newRow("bonus") << true;
    QTest::newRow("deduction") << false;
}

void TestSalaryMovementFlow::confirmedMovementLandsOnTheBranchHome()
{
    QFETCH(bool, bonus);
    testsupport::WayInFixture app(_server->baseUrl());
    const std::string path = bonus ? "/finance/bonus" : "/finance/deductions";
    QString employeeId;
    // The two controllers are separate types, so each branch opens and fills its own. The bonus
    // gets a description with blanks around it, the deduction none, which covers both forms of the
    // reason.
    if (bonus) {
        auto *c = _open<SalaryBonusController>(app);
        QVERIFY(c);
        _fill(c, u"1,500"_s, u"أداء متميز"_s);
        c->descriptionController.set(u" شكراً "_s);
        employeeId = c->employees.peek().first().id;
        c->onApply();
    } else {
        auto *c = _open<SalaryDeductionController>(app);
        QVERIFY(c);
        _fill(c, u"2500"_s, u"تأخير"_s);
        employeeId = c->employees.peek().first().id;
        c->onApply();
    }
    // The texts were set in the controller and not typed, so the bonus keeps its comma and the
    // deduction stays without one.
    QCOMPARE(app.find<MyText>(u"confirmAmount"_s)->text(), bonus ? u"+ 1,500 د.ع"_s : u"- 2500 د.ع"_s);
    auto *confirm = app.find<QPushButton>(u"confirmButton"_s);
    // Two taps in a row stand for a double click. The movement must still be posted once, which is
    // counted below.
    tap(confirm);
    tap(confirm);
    // Success removes the confirmation and the entry page together and leaves the branch home as
    // the sole route.
    QTRY_COMPARE(app.navigator->pageRoutes(), QStringList {routes::branchHome});
    int posts = 0;
    for (const auto &request : _server->recordedRequests())
        posts += request.method == "POST" && request.path == path;
    QCOMPARE(posts, 1);
    const auto body = _server->lastRequestJson("POST", path);
    // The body holds the employee, the amount and the reason and nothing more. The date and time
    // shown to the user are not sent along.
    QCOMPARE(body.size(), 3U);
    QCOMPARE(QString::fromStdString(body["employee_id"].get<std::string>()), employeeId);
    QCOMPARE(body["amount"].get<double>(), bonus ? 1500.0 : 2500.0);
    QCOMPARE(QString::fromStdString(body["reason"].get<std::string>()), bonus ? u"أداء متميز — شكراً"_s : u"تأخير"_s);
    QCOMPARE(snackText(app), bonus ? u"تم: تم تسجيل المكافأة"_s : u"تم: تم تسجيل الخصم"_s);
    // The controllers go away with their pages, which may take another turn of the event loop,
    // hence the wait.
    QTRY_VERIFY(!platform::ControllerRegistry::instance().isRegistered<SalaryBonusController>());
    QVERIFY(!platform::ControllerRegistry::instance().isRegistered<SalaryDeductionController>());
}

// A failed request must cost the user nothing: the confirmation stays open, the inputs keep their
// values and the button can be pressed again.
void TestSalaryMovementFlow::failedConfirmKeepsThePageAndInputs()
{
    // Only the POST is missing on this server, so the page and its employees load as usual and the
    // failure comes at the confirmation.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"POST /finance/deductions"}; });
    testsupport::WayInFixture app(refusing.baseUrl());
    auto *c = _open<SalaryDeductionController>(app, "org_admin", &refusing);
    QVERIFY(c);
    _fill(c, u"700"_s, u"غياب"_s);
    c->descriptionController.set(u"وصف"_s);
    c->onApply();
    // Remembered as a pointer, so that the check below notices a page that was rebuilt or replaced
    // as well as one that was closed.
    QWidget *confirmPage = app.page();
    tap(app.find<QPushButton>(u"confirmButton"_s));
    // The flag goes back to false when the attempt is over; the checks after this line describe
    // the state that the failure left behind.
    QTRY_VERIFY(!c->isSubmitting.peek());
    QCOMPARE(app.page(), confirmPage);
    QCOMPARE(app.navigator->pageRoutes().size(), 3);
    const auto shown = app.navigator->snackbars().current();
    QVERIFY(shown);
    QCOMPARE(shown->title, u"تنبيه"_s);
    QCOMPARE(shown->position, platform::Snackbar::Position::Bottom);
    QCOMPARE(c->amountController.peek(), u"700"_s);
    QCOMPARE(c->selectedReason.peek(), u"غياب"_s);
    QCOMPARE(c->descriptionController.peek(), u"وصف"_s);
    QVERIFY(app.find<QPushButton>(u"confirmButton"_s)->isEnabled());
}

void TestSalaryMovementFlow::occurrenceFollowsTheOrganisationClock()
{
    // 23:40 UTC is 02:40 the next day in Baghdad.
    testsupport::TestClock::set(QDateTime(QDate(2026, 5, 13), QTime(23, 40), QTimeZone::utc()));
    // The clock is set for the whole process, so the guard returns it to normal even when a
    // comparison below fails.
    const auto reset = qScopeGuard([] { testsupport::TestClock::reset(); });
    // At this moment it is 16:40 on 13 May in Los Angeles and 08:40 on 14 May in Tokyo. Labels
    // made from the machine's zone would differ from each other and from the expected 2:40 on 14
    // May.
    for (const QByteArray &zone : {QByteArray("America/Los_Angeles"), QByteArray("Asia/Tokyo")}) {
        testsupport::useMachineZone(zone);
        SalaryBonusController c;
        c.captureBonusOccurredAt();
        QCOMPARE(c.occurredDateLabel.peek(), u"2026/05/14"_s);
        // The gap before the morning mark ص is a narrow no-break space, written as an escape
        // because it looks like an ordinary one in the source.
        QCOMPARE(c.occurredTimeLabel.peek(), u"2:40\u202Fص"_s);
    }
    testsupport::useMachineZone("America/Sao_Paulo");
}

void TestSalaryMovementFlow::screenshots_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::newRow("Arabic") << false;
    QTest::newRow("Kurdish") << true;
}

// Saves pictures of the pages in both languages and on the way walks through the bonus entry by
// taps: open the picker, choose a person, choose a reason, apply.
void TestSalaryMovementFlow::screenshots()
{
    QFETCH(bool, kurdish);
    // The tag goes into the file names, so the two languages do not overwrite each other's
    // pictures.
    const QString tag = kurdish ? u"ckb"_s : u"ar"_s;
    {
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        auto *c = _open<SalaryBonusController>(app);
        QVERIFY(c);
        tap(app.find<QWidget>(u"employeeSearch"_s)->findChild<QLineEdit *>());
        QTRY_VERIFY(c->assigneesExpanded.peek());
        // The second person is selected while the list is open. The first name shown must still be
        // the first employee, so a selection does not reorder the list.
        c->selectedEmployeeId.set(c->employees.peek().at(1).id);
        testsupport::saveScreenshot(app.navigator->view(), u"bonus_entry_list_open_%1.png"_s.arg(tag));
        QCOMPARE(app.find<MyText>(u"employeeName"_s)->text(), c->employees.peek().first().name);
        // The rebuilt list of a few dozen rows is laid out on a later turn of the event loop.
        const QPointer<TapTile> second = app.page()->findChildren<TapTile *>(u"employeeTile"_s).at(1);
        // The QPointer turns null if the list is rebuilt and the tile deleted, so the check fails
        // cleanly instead of reading a dead widget. A tile without height has no place to be
        // clicked yet.
        QTRY_VERIFY(second && second->height() > 0);
        tap(second);
        // Choosing a person writes the name into the search and closes the list.
        QCOMPARE(c->searchController.peek(), c->employees.peek().at(1).name);
        QVERIFY(!c->assigneesExpanded.peek());
        tap(app.find<QWidget>(u"reasonBox"_s));
        QTRY_VERIFY(app.navigator->isBottomSheetOpen());
        testsupport::saveScreenshot(app.navigator->view(), u"bonus_reason_sheet_%1.png"_s.arg(tag));
        auto *sheet = qobject_cast<FinanceReasonSheet *>(app.navigator->topOverlayContent());
        QVERIFY(sheet);
        // The last choice is the one for another reason. It brings up the field for the user's own
        // text, which is therefore awaited before it is filled.
        tap(sheet->findChildren<TapTile *>(u"reasonChoice"_s).last());
        QTRY_COMPARE(c->selectedReason.peek(), u"غير ذلك"_s);
        QTRY_VERIFY(app.find<QWidget>(u"customReasonField"_s));
        c->customReasonController.set(u"مساعدة الزملاء في الجرد"_s);
        c->descriptionController.set(u"شكراً على جهودك المتميزة هذا الشهر"_s);
        c->amountController.set(u"25,000"_s);
        tap(app.find<QPushButton>(u"applyButton"_s));
        QTRY_VERIFY(app.find<QWidget>(u"confirmHeader"_s));
        testsupport::saveScreenshot(app.navigator->view(), u"bonus_confirm_%1.png"_s.arg(tag));
    }
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    auto *c = _open<SalaryDeductionController>(app);
    QVERIFY(c);
    _fill(c, u"10,000"_s, u"تأخير"_s);
    c->descriptionController.set(u"تأخر ساعة عن بداية الدوام"_s);
    c->onApply();
    // The deduction's confirmation has no header, unlike the bonus one above, where the header was
    // awaited before the picture.
    QVERIFY(!app.find<QWidget>(u"confirmHeader"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"deduction_confirm_%1.png"_s.arg(tag));
}

void TestSalaryMovementFlow::enterAppliesFromAFieldNotFromTheMessage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("applies");
    QTest::newRow("Enter in the amount applies") << u"amountField"_s << true;
    QTest::newRow("Enter in the message starts a new line") << u"descriptionField"_s << false;
}

void TestSalaryMovementFlow::enterAppliesFromAFieldNotFromTheMessage()
{
    QFETCH(QString, field);
    QFETCH(bool, applies);
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    // All values are valid, so the number of pages depends on the Enter key alone and not on a
    // refused check.
    _fill(c, u"25,000"_s, u"أداء متميز"_s);
    QWidget *box = app.find<QWidget>(field);
    QVERIFY(box);
    // The amount box wraps a line edit, which is what takes the keys. The message box has none
    // inside and takes them itself.
    QWidget *typed = box->findChild<QLineEdit *>() ? box->findChild<QLineEdit *>() : box;
    QTRY_VERIFY(typed->isVisible());
    typed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(typed, Qt::Key_Return);
    QTRY_COMPARE(app.navigator->pageRoutes().size(), applies ? 3 : 2);
    QCOMPARE(app.find<QWidget>(u"confirmCard"_s) != nullptr, applies);
    // The message was empty before, so the line break is all it holds: the key was used by the
    // text and did not apply the form.
    if (!applies)
        QCOMPARE(c->descriptionController.peek(), u"\n"_s);
}

void TestSalaryMovementFlow::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<bool>("bonus");
    QTest::newRow("bonus") << true;
    QTest::newRow("deduction") << false;
}

// The employee picker, rebuilt on its own after the page, is reached in its place: after the back button and before
// the amount, and its rows follow its search when it opens.
void TestSalaryMovementFlow::tabFollowsTheReadingOrder()
{
    QFETCH(bool, bonus);
    testsupport::WayInFixture app(_server->baseUrl(), LocaleController::arabic());
    const bool opened
        = bonus ? _open<SalaryBonusController>(app) != nullptr : _open<SalaryDeductionController>(app) != nullptr;
    QVERIFY(opened);
    // Looks the field up anew on each call. The picker is rebuilt when it opens, so a pointer kept
    // from before must not be used afterwards.
    const auto editOf = [&app](const QString &field) { return app.find<QWidget>(field)->findChild<QLineEdit *>(); };
    QWidget *back = app.find<QWidget>(u"backButton"_s);
    QWidget *search = editOf(u"employeeSearch"_s);
    const QList<QWidget *> order {back, search, editOf(u"amountField"_s), app.find<QWidget>(u"reasonBox"_s),
        app.find<QWidget>(u"descriptionField"_s), app.find<QWidget>(u"applyButton"_s)};
    QVERIFY(!order.contains(nullptr));
    back->setFocus(Qt::TabFocusReason);
    // Each Tab is sent to the widget that has the focus at that moment, so the loop follows the
    // real chain and stops at the first step that leaves the expected order.
    for (QWidget *next : order.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // Second pass, with the picker opened by keyboard: from the back button Tab reaches the closed
    // search, and Space opens it.
    back->setFocus(Qt::TabFocusReason);
    QTest::keyClick(back, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The opened picker is shown on a later turn of the event loop.
    QTRY_VERIFY(editOf(u"employeeSearch"_s) && editOf(u"employeeSearch"_s)->isVisible());
    // The focus has to land in the search of the rebuilt picker, or the next Tab would start from
    // somewhere else. From there it goes to the arrow and then to the first employee.
    QVERIFY(editOf(u"employeeSearch"_s)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), app.find<QWidget>(u"pickerArrow"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), app.page()->findChild<TapTile *>(u"employeeTile"_s));
}

void TestSalaryMovementFlow::leavingTypedValuesAsksFirst_data()
{
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::newRow("bonus, nothing typed: leaves at once") << true << QString() << QString();
    QTest::newRow("bonus, an amount typed") << true << u"amount"_s << u"25,000"_s;
    QTest::newRow("bonus, a description typed") << true << u"description"_s << u"عن شهر كامل"_s;
    QTest::newRow("deduction, an own reason typed") << false << u"reason"_s << u"تأخر متكرر"_s;
    QTest::newRow("deduction, an amount of blanks: leaves at once") << false << u"amount"_s << u"  "_s;
}

// Escape on the entry page with typed values asks; keeping them stays, with the values, until leaving is chosen.
void TestSalaryMovementFlow::leavingTypedValuesAsksFirst()
{
    QFETCH(bool, bonus);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    testsupport::WayInFixture app(_server->baseUrl());
    // Points into the controller of the open page, so it may be read only while that page exists.
    // The last read comes before leaving is chosen.
    platform::Observable<QString> *field = nullptr;
    // The controllers share these member names but not the type, hence the generic lambda. A
    // failed QVERIFY inside returns from the lambda alone, so the test checks `field` again after
    // the call.
    const auto pick = [&](auto *c) {
        QVERIFY(c);
        field = typed == u"amount"_s    ? &c->amountController
            : typed == u"description"_s ? &c->descriptionController
                                        : &c->customReasonController;
    };
    if (bonus)
        pick(_open<SalaryBonusController>(app));
    else
        pick(_open<SalaryDeductionController>(app));
    QVERIFY(field);
    if (!typed.isEmpty())
        field->set(value);
    const QStringList form = app.navigator->pageRoutes();
    // The key goes to the focused widget, as from a real keyboard. When nothing has the focus it
    // goes to the navigator's view, because keyClick needs a widget to send to.
    const auto escape = [&app] {
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : app.navigator->view(), Qt::Key_Escape);
    };

    escape();
    // A value of blanks counts as nothing typed: the amount "  " trims to an empty text, so the
    // page closes without a question and one route fewer is left.
    const bool asks = !value.trimmed().isEmpty();
    if (!asks) {
        QTRY_COMPARE(app.navigator->pageRoutes().size(), form.size() - 1);
        return;
    }
    QTRY_VERIFY(app.navigator->isDialogOpen());
    QCOMPARE(app.navigator->pageRoutes(), form);
    // Escape on the question keeps the page and what was typed.
    escape();
    QTRY_VERIFY(!app.navigator->isDialogOpen());
    QCOMPARE(app.navigator->pageRoutes(), form);
    QCOMPARE(field->peek(), value);
    // Asked again, Enter keeps them too: the keeping button is the default one.
    escape();
    QTRY_VERIFY(app.navigator->isDialogOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!app.navigator->isDialogOpen());
    QCOMPARE(app.navigator->pageRoutes(), form);
    escape();
    QTRY_VERIFY(app.navigator->isDialogOpen());
    // The leaving button is found by its object name, since the default button, tried with Enter
    // above, is the one that stays.
    auto *leave = app.navigator->topOverlayContent()->findChild<QPushButton *>(u"appDialogAction1"_s);
    QVERIFY(leave);
    leave->click();
    // The question and the entry page both go: one route fewer than before, and no dialog left
    // over the branch home.
    QTRY_COMPARE(app.navigator->pageRoutes().size(), form.size() - 1);
    QVERIFY(!app.navigator->isDialogOpen());
}

void TestSalaryMovementFlow::escapeFromTheConfirmationGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("bonus");
    QTest::newRow("bonus") << true;
    QTest::newRow("deduction") << false;
}

// Enter on the apply button opens the confirmation page; Escape closes it and the focus is on that button again, so
// the next Tab goes on from there instead of from the back button.
void TestSalaryMovementFlow::escapeFromTheConfirmationGivesTheFocusBack()
{
    QFETCH(bool, bonus);
    testsupport::WayInFixture app(_server->baseUrl());
    const auto fill = [&](auto *c) {
        QVERIFY(c);
        // A reason the controller already starts with is kept, and the bonus text is set only when
        // there is none. The form is complete either way, and applying is not stopped by a missing
        // reason.
        _fill(c, u"25,000"_s, c->selectedReason.peek().isEmpty() ? u"أداء متميز"_s : c->selectedReason.peek());
    };
    if (bonus)
        fill(_open<SalaryBonusController>(app));
    else
        fill(_open<SalaryDeductionController>(app));
    const QStringList form = app.navigator->pageRoutes();
    auto *apply = app.find<QPushButton>(u"applyButton"_s);
    QVERIFY(apply);
    QTRY_VERIFY(apply->isVisible());
    apply->setFocus(Qt::TabFocusReason);
    QTest::keyClick(apply, Qt::Key_Return);
    QTRY_COMPARE(app.navigator->pageRoutes().size(), form.size() + 1);

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : app.navigator->view(), Qt::Key_Escape);
    QTRY_COMPARE(app.navigator->pageRoutes(), form);
    // The focus returns on a later turn of the event loop. Comparing names, with an empty one for
    // no focus, keeps the retries from reading through a null pointer.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"applyButton"_s);
    // The focus alone is not enough: the visible keyboard mark has to be on the same button, or a
    // keyboard user could not see where Tab goes on from.
    QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
}

void TestSalaryMovementFlow::confirmationOpensOnItsConfirmButton_data()
{
    QTest::addColumn<bool>("bonus");
    QTest::newRow("bonus") << true;
    QTest::newRow("deduction") << false;
}

// From the keyboard alone: Enter on apply opens the confirmation with its confirm button focused and marked, and the
// next Enter records the movement once.
void TestSalaryMovementFlow::confirmationOpensOnItsConfirmButton()
{
    QFETCH(bool, bonus);
    testsupport::WayInFixture app(_server->baseUrl());
    const auto fill = [&](auto *c) {
        QVERIFY(c);
        _fill(c, u"25,000"_s, c->selectedReason.peek().isEmpty() ? u"أداء متميز"_s : c->selectedReason.peek());
    };
    if (bonus)
        fill(_open<SalaryBonusController>(app));
    else
        fill(_open<SalaryDeductionController>(app));
    auto *apply = app.find<QPushButton>(u"applyButton"_s);
    QVERIFY(apply);
    QTRY_VERIFY(apply->isVisible());
    apply->setFocus(Qt::TabFocusReason);
    QTest::keyClick(apply, Qt::Key_Return);
    QTRY_VERIFY(app.find<QWidget>(u"confirmCard"_s));
    // Waits for the confirm button to take the focus, because the Enter sent further down goes to
    // whichever widget is focused.
    QTRY_COMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"confirmButton"_s);
    QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
    // Both confirmations hold their buttons at the foot of the page, at one height whatever their card's header.
    QWidget *window = app.navigator->view();
    auto *cancel = app.find<QPushButton>(u"cancelButton"_s);
    QVERIFY(cancel);
    // Maps the lower edge of the cancel button into the window and measures what is left below it.
    // With a window 800 high and a scaled margin of 10, the edge has to lie at 790. It is retried
    // because the layout may settle later.
    QTRY_COMPARE(window->height() - cancel->mapTo(window, QPoint(0, cancel->height())).y(), platform::px(10));

    // A single Enter has to be enough to record the movement, and the count below makes sure that
    // it is not posted twice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(app.navigator->pageRoutes(), QStringList {routes::branchHome});
    const std::string path = bonus ? "/finance/bonus" : "/finance/deductions";
    int posts = 0;
    for (const auto &request : _server->recordedRequests())
        posts += request.method == "POST" && request.path == path;
    QCOMPARE(posts, 1);
}

void TestSalaryMovementFlow::reasonSheetOpensOnItsFirstChoice_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Enter at once: the first") << 0 << 0 << 0;
    QTest::newRow("Down twice: the third") << 2 << 0 << 2;
    QTest::newRow("Up at the top stays on the first") << 0 << 3 << 0;
    // The value -1 stands for the last choice, whatever the length of the list. The 40 presses
    // must outnumber the steps to the end, so a much longer list would need a larger number here.
    QTest::newRow("Down past the end stays on the last") << 40 << 0 << -1;
    // Three steps down and one up end at index 2, the third choice.
    QTest::newRow("Down three, Up one: the third") << 3 << 1 << 2;
}

// The reason sheet opens with its first choice focused and marked; the arrows move along the choices and Enter takes
// the focused one.
void TestSalaryMovementFlow::reasonSheetOpensOnItsFirstChoice()
{
    QFETCH(int, downs);
    QFETCH(int, ups);
    QFETCH(int, chosen);
    testsupport::WayInFixture app(_server->baseUrl());
    auto *c = _open<SalaryBonusController>(app);
    QVERIFY(c);
    auto *box = app.find<QWidget>(u"reasonBox"_s);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    QTRY_VERIFY(app.navigator->isBottomSheetOpen());
    auto *sheet = qobject_cast<FinanceReasonSheet *>(app.navigator->topOverlayContent());
    QVERIFY(sheet);
    const QList<TapTile *> rows = sheet->findChildren<TapTile *>(u"reasonChoice"_s);
    // Index 3 has to exist for the row that goes three down; with fewer choices the arrows would
    // stop early and the step up would end elsewhere.
    QVERIFY(rows.size() > 3);
    QTRY_COMPARE(QApplication::focusWidget(), rows.first());
    QCOMPARE(KeyboardFocus::markedWidget(), rows.first());
    // The focused widget is asked for again at each step, since each press may have moved the
    // focus to another choice.
    for (int step = 0; step < downs; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    for (int step = 0; step < ups; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    TapTile *expected = chosen < 0 ? rows.last() : rows.at(chosen);
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(KeyboardFocus::markedWidget(), expected);
    // One row is enough for the picture, and the file name is fixed, so other rows would overwrite
    // it.
    if (downs == 2 && ups == 0)
        testsupport::saveScreenshot(app.navigator->view(), u"bonus_reason_sheet_keyboard.png"_s);
    // The text is read before Enter, because the choice belongs to the sheet and may be gone once
    // that closes.
    const QString text = expected->findChild<MyText *>()->text();
    QTest::keyClick(expected, Qt::Key_Return);
    QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
    QCOMPARE(c->selectedReason.peek(), text);
}

// Supplies a main with a QApplication, which the widgets need. The include after it brings in the
// generated meta-object code, needed here because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestSalaryMovementFlow)
#include "tst_salary_movement_flow.moc"
