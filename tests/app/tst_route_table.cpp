/*
 * Drives the application's route table through a real navigator and checks which controllers a
 * route's binding leaves in the registry, what the page or controller made of the route's
 * argument, and what is gone once the route is left. Each test starts from the splash route and a
 * registry that init() has emptied down to the permanent language controller. A push then runs the
 * binding, and the outcome is read by casting the page on top or by looking a controller up by
 * type. Comparing controller pointers before and after a push tells reuse from replacement. The
 * registry is shared by all tests, so cleanup() empties it again.
 */
#include "bindings/route_arguments.h"
#include "controller/account/me_profile_controller.h"
#include "controller/attendance/daily_attendance_summary_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/add_edit_branch_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "controller/fingerprint/instant_fingerprint_verify_controller.h"
#include "controller/leaves/leave_log_controller.h"
#include "controller/payroll/new_salary_payout_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/tasks/employee_task_log_controller.h"
#include "core/api_config.h"
#include "model/branches/branch_item.h"
#include "route_table.h"
#include "view/leaves/leave_log_page.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/tasks/employee_task_log_page.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/view.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using corvantile::RouteTable;

namespace {

// init() registers this one as permanent, so every expected listing has to contain it.
const QByteArray kLocale = "corvantile::LocaleController";

// Turns bare class names into the form registeredTypes() reports, with the language controller
// added. For {"LoginController"} the result is {"corvantile::LocaleController",
// "corvantile::LoginController"}.
QList<QByteArray> typesOf(const QStringList &names)
{
    QList<QByteArray> types {kLocale};
    for (const QString &name : names)
        types.append("corvantile::" + name.toLatin1());
    // List comparison depends on order. Sorting here lets callers name the types in any order, and
    // it relies on the registry reporting its types sorted.
    std::sort(types.begin(), types.end());
    return types;
}

// An active branch with just an id and a name; the other fields keep their defaults. Tests wrap it
// in a QVariant, because the branch routes take the item itself and not a map.
corvantile::BranchItem branch(const QString &id, const QString &name)
{
    corvantile::BranchItem item;
    item.id = id;
    item.name = name;
    item.active = true;
    return item;
}

} // namespace

// init() and cleanup() run around every data row, not just around every test function, so no row
// sees the pages or controllers of the one before.
class RouteTableTest final : public QObject
{
    Q_OBJECT

private:
    // A member, so that the directory outlives all tests that use the store inside it. It is
    // deleted with the test object.
    QTemporaryDir _dir;
    // Made anew for each row. One test swaps it for a navigator whose routes open bare pages.
    std::unique_ptr<platform::Navigator> _navigator;
    platform::ControllerRegistry &registry() { return platform::ControllerRegistry::instance(); }

    // The arguments the page on top read.
    QStringList argumentsReadByTopPage() const
    {
        QWidget *current = _navigator->currentPage();
        // The two page types expose their arguments differently, so the result has four entries
        // for the financial profile and two for the payout page. Expected rows must use the same
        // order: id, name, then role and image address.
        if (auto *profile = qobject_cast<corvantile::EmployeeFinancialProfilePage *>(current)) {
            const corvantile::EmployeeFinancialProfileRequest &read = profile->request();
            // An unset optional is written as the text "null", which keeps it apart from an empty
            // string.
            return {read.employeeId, read.name, read.role, read.profileImageUrl.value_or(u"null"_s)};
        }
        if (auto *payout = qobject_cast<corvantile::NewSalaryPayoutPage *>(current))
            return {payout->controller().employeeId(), payout->controller().name().value_or(u"null"_s)};
        // Reached for another page type, or for no page at all. The single odd entry makes the
        // comparison fail with a text that tells why.
        return {u"a page that reads no arguments"_s};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test functions.
        QVERIFY(_dir.isValid());
        platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
        // Controllers that load on start reach nothing.
        corvantile::ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
    }

    void init()
    {
        // Emptied first, so that a row starts clean even if something was registered outside
        // init() and cleanup().
        registry().clear();
        registry().put(
            std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // The navigator comes after the language controller, so that bindings and pages opened by
        // the first push already find it.
        _navigator = std::make_unique<platform::Navigator>();
        // Names are resolved against this table, so it has to be set before the first push. Splash
        // then lies at the bottom of the stack and gives the tests a route to pop back to.
        _navigator->setRoutes(RouteTable::routes());
        (void)_navigator->push(u"/splash"_s);
    }

    void cleanup()
    {
        // Pages go before the controllers they may still point to; the reverse order would leave
        // them with dangling pointers for a moment.
        _navigator.reset();
        registry().clear();
        // Objects handed to deleteLater() would otherwise wait for an event loop and could die in
        // the middle of the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void routeNamesAreDistinctAndTheTableStartsAtSplash()
    {
        const auto routes = RouteTable::routes();
        QSet<QString> names;
        for (const auto &route : routes) {
            // The second route with a name already seen fails here, and the message names it.
            QVERIFY2(!names.contains(route.name), qPrintable(route.name));
            names.insert(route.name);
        }
        QCOMPARE(RouteTable::kInitialRoute, u"/splash"_s);
        QCOMPARE(routes.constFirst().name, u"/splash"_s);
    }

    void everyRouteOpensAndWhatItsBindingRegistersEndsWithIt_data()
    {
        QTest::addColumn<QString>("route");
        for (const platform::Route &route : RouteTable::routes()) {
            // The initial route gets no row, because the test opens it first as the base that the
            // tested route is popped back to.
            if (route.name != RouteTable::kInitialRoute)
                QTest::newRow(qPrintable(route.name)) << route.name;
        }
    }

    // Whatever a binding registers is started and either belongs to the route, and is closed and gone when the
    // route is left, or outlives every route (a permanent hook); nothing registered before is touched. The pages
    // are tested in tests/view: here every route opens a bare page, so only its binding runs.
    void everyRouteOpensAndWhatItsBindingRegistersEndsWithIt()
    {
        QFETCH(QString, route);
        QList<platform::Route> bare = RouteTable::routes();
        // Just the page builder is exchanged; name and binding stay those of the real table.
        for (platform::Route &entry : bare)
            entry.page = [](const QVariant &) { return new QWidget; };
        _navigator = std::make_unique<platform::Navigator>();
        _navigator->setRoutes(bare);
        (void)_navigator->push(RouteTable::kInitialRoute);
        // Taken after splash has opened, so that whatever its binding registers counts as already
        // present and is not blamed on the tested route.
        const QList<QByteArray> before = registry().registeredTypes();
        auto opened = _navigator->push(route);
        QCOMPARE(_navigator->currentRoute(), route);
        // Read while the route is on top; it identifies this one opening and is compared with the
        // owner of each new controller below.
        const quint64 routeId = _navigator->currentRouteId();

        // QPointer becomes null when its object is deleted, so the checks after the pop can tell a
        // deleted controller from a living one without touching freed memory.
        QHash<QByteArray, QPointer<platform::Controller>> added;
        for (const QByteArray &type : registry().registeredTypes()) {
            if (before.contains(type))
                continue;
            // Lazy ones are made on first lookup, and started then.
            added.insert(type, registry().findType(type));
            QVERIFY2(added.value(type) && added.value(type)->isStarted(), type.constData());
        }
        // Ownership is recorded before the pop, since a route's own entries are expected to have
        // left the registry afterwards.
        QHash<QByteArray, bool> ownedByRoute;
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            ownedByRoute.insert(it.key(), registry().routeOfType(it.key()) == routeId);

        QVERIFY(_navigator->pop());
        // What push() returned becomes ready once the route it opened has been left.
        QVERIFY(opened.isReady());
        QCOMPARE(_navigator->currentRoute(), RouteTable::kInitialRoute);
        for (const QByteArray &type : before)
            QVERIFY2(registry().registeredTypes().contains(type), type.constData());
        for (auto it = added.cbegin(); it != added.cend(); ++it) {
            const QByteArray &type = it.key();
            if (ownedByRoute.value(type)) {
                QVERIFY2(!registry().registeredTypes().contains(type), type.constData());
                // Null means the controller is already deleted. If its deletion is still pending,
                // it must at least be closed.
                QVERIFY2(!it.value() || it.value()->isClosed(), type.constData());
            } else {
                QVERIFY2(registry().registeredTypes().contains(type), type.constData());
                // A controller that belongs to no route must survive the pop, both as an object
                // and as a registration.
                QVERIFY2(it.value() && !it.value()->isClosed(), type.constData());
            }
        }
    }

    // The details column is the list that argumentsReadByTopPage() should return for the route.
    void tableBuildersReadTheirArguments_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("details");
        const QString dash = u"—"_s;
        // The number 7 arrives as the text "7", so callers may pass the id in either form.
        QTest::newRow("financial profile with only a numeric employee id")
            << u"/branch/employee-financial-profile"_s << QVariant(QVariantMap {{u"employee_id"_s, 7}})
            << QStringList {u"7"_s, dash, dash, u"null"_s};
        // A bare "7" is not taken for the id: without a map the id is empty.
        QTest::newRow("financial profile without a map") << u"/branch/employee-financial-profile"_s << QVariant(u"7"_s)
                                                         << QStringList {QString(), dash, dash, u"null"_s};
        QTest::newRow("financial profile keeps blanks")
            << u"/branch/employee-financial-profile"_s
            << QVariant(QVariantMap {{u"employee_id"_s, u" e1 "_s}, {u"name"_s, u"سارا"_s}, {u"role"_s, u"employee"_s},
                   {u"profile_image_url"_s, u"/u/1.jpg"_s}})
            << QStringList {u" e1 "_s, u"سارا"_s, u"employee"_s, u"/u/1.jpg"_s};
        // The id " 5 " is read as "5", while the name keeps its spaces. The financial profile, by
        // contrast, trims neither.
        QTest::newRow("new payout trims the id, not the name")
            << u"/branch/new-salary-payout"_s
            << QVariant(QVariantMap {{u"employee_id"_s, u" 5 "_s}, {u"name"_s, u" علي "_s}})
            << QStringList {u"5"_s, u" علي "_s};
        // Here an absent name stays unset, where the financial profile would put a dash.
        QTest::newRow("new payout without a map")
            << u"/branch/new-salary-payout"_s << QVariant() << QStringList {QString(), u"null"_s};
    }

    void tableBuildersReadTheirArguments()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        QFETCH(QStringList, details);
        (void)_navigator->push(route, argument);
        QCOMPARE(argumentsReadByTopPage(), details);
    }

    // The route builds the log of the placeholder record whatever it is given: nothing to load, nothing to add.
    void employeeTaskLogRouteOpensThePlaceholderRecord()
    {
        (void)_navigator->push(u"/branch/employee-task-log"_s, QVariantMap {{u"employee_id"_s, u"9"_s}});
        auto *page = qobject_cast<corvantile::EmployeeTaskLogPage *>(_navigator->currentPage());
        QVERIFY(page);
        // The id "9" passed above has no influence on the record.
        QCOMPARE(page->controller()->employee(), corvantile::RouteArguments::placeholderTaskLogEmployee());
        QCOMPARE(page->controller()->employee().displayName, u"—"_s);
        QVERIFY(!page->controller()->loading.peek());
        // The child lookups below need the built widgets, so outstanding rebuilds are carried out
        // now. Otherwise the check that there is no add button could pass merely because nothing
        // had been built.
        platform::View::flushPendingRebuilds();
        QVERIFY(page->findChild<QWidget *>(u"logPlaceholder"_s));
        QVERIFY(!page->findChild<QWidget *>(u"addTaskButton"_s));
    }

    // An empty person list means that no employee is selected and the log is for everybody.
    void leaveLogReadsItsPersonFromTheArguments_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("person");
        // Three spaces count as no id, and the name alone does not select anybody.
        QTest::newRow("a blank employee id opens the log for everybody")
            << QVariant(QVariantMap {{u"employee_id"_s, u"   "_s}, {u"name"_s, u"أحمد"_s}}) << QStringList();
        QTest::newRow("an id without a name opens the log for everybody")
            << QVariant(QVariantMap {{u"employee_id"_s, u"12"_s}}) << QStringList();
        // " 12 " becomes "12" and the name is trimmed too. The role key exists but holds a null
        // value, which is treated like an absent one.
        QTest::newRow("trims what it reads, a missing role reads a dash")
            << QVariant(QVariantMap {{u"employee_id"_s, u" 12 "_s}, {u"name"_s, u" أحمد "_s}, {u"role"_s, QVariant()}})
            << QStringList {u"12"_s, u"أحمد"_s, u"—"_s};
        QTest::newRow("a numeric id and a role")
            << QVariant(QVariantMap {{u"employee_id"_s, 7}, {u"name"_s, u"سارا"_s}, {u"role"_s, u" محاسبة "_s}})
            << QStringList {u"7"_s, u"سارا"_s, u"محاسبة"_s};
        QTest::newRow("without a map") << QVariant(u"12"_s) << QStringList();
    }

    void leaveLogReadsItsPersonFromTheArguments()
    {
        QFETCH(QVariant, argument);
        QFETCH(QStringList, person);
        (void)_navigator->push(u"/branch/leaves-log"_s, argument);
        auto *page = qobject_cast<corvantile::LeaveLogPage *>(_navigator->currentPage());
        QVERIFY(page);
        const std::optional<corvantile::LeavePickedEmployee> picked = page->controller().selectedEmployee.peek();
        // Flattening the optional to a list lets one comparison cover both "nobody" and the three
        // fields of a person.
        QCOMPARE((picked ? QStringList {picked->id, picked->name, picked->roleLabel} : QStringList()), person);
    }

    void instantFingerprintVerifyReadsIdAndWholeSeconds_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("assignmentId");
        QTest::addColumn<int>("remainingSeconds");
        // The fraction is cut off, not rounded: 90.9 gives 90, not 91.
        QTest::newRow("numbers") << QVariant(QVariantMap {{u"assignment_id"_s, 42}, {u"remaining_seconds"_s, 90.9}})
                                 << u"42"_s << 90;
        QTest::newRow("no argument") << QVariant() << QString() << 0;
        // The two keys are judged apart. The text "30" yields 0 seconds, yet the id "a-1" beside
        // it is still read.
        QTest::newRow("seconds given as text count as none")
            << QVariant(QVariantMap {{u"assignment_id"_s, u"a-1"_s}, {u"remaining_seconds"_s, u"30"_s}}) << u"a-1"_s
            << 0;
        QTest::newRow("not a map") << QVariant(QStringList {u"a"_s}) << QString() << 0;
    }

    void instantFingerprintVerifyReadsIdAndWholeSeconds()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, assignmentId);
        QFETCH(int, remainingSeconds);
        (void)_navigator->push(u"/employee/instant-fingerprint-verify"_s, argument);
        // The arguments are checked on the controller that the binding registered, so this test
        // does not depend on the page type.
        auto *controller = registry().find<corvantile::InstantFingerprintVerifyController>();
        QCOMPARE(controller->assignmentId(), assignmentId);
        QCOMPARE(controller->remainingSeconds(), remainingSeconds);
    }

    void accountPermissionsReadBothIdsAndUseTheBranchAdminsController()
    {
        (void)_navigator->push(u"/branch/branch-admins"_s);
        // Kept to recognise the same object after the permissions route has been opened on top and
        // popped again.
        auto *admins = registry().find<corvantile::BranchAdminsController>();
        (void)_navigator->push(
            u"/branch/employee-account-permissions"_s, QVariantMap {{u"branch_admin_user_id"_s, u"u-3"_s}});
        auto *permissions = registry().find<corvantile::EmployeeAccountPermissionsController>();
        QCOMPARE(permissions->branchAdminUserId(), std::optional<QString>(u"u-3"_s));
        // A key that was not passed stays unset; it does not become an empty string.
        QCOMPARE(permissions->employeeId(), std::optional<QString>());
        // Same pointer: the binding found the administrators controller of the route below and
        // made no second one.
        QCOMPARE(permissions->branchAdmins(), admins);

        _navigator->pop();
        // The popped route had merely borrowed this controller, so leaving it must not close or
        // replace it.
        QCOMPARE(registry().find<corvantile::BranchAdminsController>(), admins);
        QVERIFY(!admins->isClosed());

        // Opened on its own, the permissions route brings its own administrators controller and takes it along.
        (void)_navigator->replaceAll(u"/branch/employee-account-permissions"_s, u"not a map"_s);
        permissions = registry().find<corvantile::EmployeeAccountPermissionsController>();
        QVERIFY(permissions->branchAdmins() && permissions->branchAdmins() != admins);
        QCOMPARE(permissions->employeeId(), std::optional<QString>());
        // replaceAll() also removed the administrators route that owned this controller. It is
        // read through a raw pointer, so pending deletions must not be delivered before this line.
        QVERIFY(admins->isClosed());
    }

    void branchAdminFormEditsTheAdministratorOfTheArgument()
    {
        corvantile::BranchAdminUser record;
        record.id = u"u-7"_s;
        // The record travels as a typed value inside the argument map, and is unpacked again below
        // with value<BranchAdminUser>().
        const QVariant admin = QVariant::fromValue(record);
        (void)_navigator->push(u"/branch/branch-admins/add-edit"_s, QVariantMap {{u"admin"_s, admin}});
        auto *form = registry().find<corvantile::AddBranchAdminController>();
        QVERIFY(form->isEditing());
        QCOMPARE(form->admin().value<corvantile::BranchAdminUser>().id, u"u-7"_s);
        QVERIFY(form->branchAdmins());
        // The first form has to go before the route is opened again, so that the lookup below
        // cannot return the controller that is still editing.
        _navigator->pop();
        (void)_navigator->push(u"/branch/branch-admins/add-edit"_s);
        QVERIFY(!registry().find<corvantile::AddBranchAdminController>()->isEditing());
    }

    void branchHomeForASecondBranchReplacesTheFirstWorkspace()
    {
        (void)_navigator->push(u"/branch/home"_s, QVariant::fromValue(branch(u"b1"_s, u"الرئيسي"_s)));
        auto *first = registry().find<corvantile::BranchHomeController>();
        auto *firstProfile = registry().find<corvantile::MeProfileController>();
        // Attached before the second push, because the first workspace is closed during that push.
        QSignalSpy firstClosed(first, &platform::Controller::closed);
        (void)_navigator->push(u"/branch/home"_s, QVariant::fromValue(branch(u"b2"_s, u"الكرخ"_s)));
        QCOMPARE(firstClosed.count(), 1);
        auto *second = registry().find<corvantile::BranchHomeController>();
        QCOMPARE(second->initialBranch().id, u"b2"_s);
        QVERIFY(second->isStarted());
        // The profile is replaced together with the workspace, although account pages reuse a
        // registered one. Nothing of the first branch is carried into the second.
        QVERIFY(firstProfile->isClosed());
        QVERIFY(registry().find<corvantile::MeProfileController>() != firstProfile);
    }

    void branchHomeWithoutABranchRegistersNothing_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("none") << QVariant();
        // Only a branch item opens a workspace; the id in a map is not enough.
        QTest::newRow("a map with a branch id") << QVariant(QVariantMap {{u"branch_id"_s, u"b1"_s}});
    }

    void branchHomeWithoutABranchRegistersNothing()
    {
        QFETCH(QVariant, argument);
        (void)_navigator->push(u"/employee/home"_s);
        // The employee's profile serves as a witness: had the branch binding run in full, it would
        // have replaced this controller, as it does for a second branch.
        auto *profile = registry().find<corvantile::MeProfileController>();
        (void)_navigator->push(u"/branch/home"_s, argument);
        QVERIFY(!registry().isRegistered<corvantile::BranchHomeController>());
        QCOMPARE(registry().find<corvantile::MeProfileController>(), profile);
    }

    void branchFormEditsABranchAndServesAgainWhileRegistered()
    {
        (void)_navigator->push(u"/branch/add-edit"_s, QVariant::fromValue(branch(u"b7"_s, u"المنصور"_s)));
        auto *form = registry().find<corvantile::AddEditBranchController>();
        QVERIFY(form->isEditing());
        QCOMPARE(form->branch()->id, u"b7"_s);
        (void)_navigator->push(u"/branch/add-edit"_s);
        // While the first form is registered, a second opening gets that same controller, even
        // without an argument.
        QCOMPARE(registry().find<corvantile::AddEditBranchController>(), form);
        (void)_navigator->popUntil(u"/splash"_s);
        (void)_navigator->push(u"/branch/add-edit"_s, QVariantMap {{u"branch_id"_s, u"b7"_s}});
        // After the return to splash the old form is gone, so this one is new. A map is no branch
        // item, hence it adds a branch instead of editing "b7".
        QVERIFY(!registry().find<corvantile::AddEditBranchController>()->isEditing());
    }

    void dailyAttendanceSummaryReusesARegisteredController()
    {
        (void)_navigator->push(u"/attendance/daily-summary"_s);
        auto *summary = registry().find<corvantile::DailyAttendanceSummaryController>();
        (void)_navigator->push(u"/attendance/daily-summary"_s);
        QCOMPARE(registry().find<corvantile::DailyAttendanceSummaryController>(), summary);
        _navigator->pop();
        // The upper route did not create the controller, so popping it changes nothing; the second
        // pop leaves the route that owns it.
        QVERIFY(!summary->isClosed());
        _navigator->pop();
        QVERIFY(summary->isClosed());
    }

    void accountPagesReloadARegisteredProfileRightAfterTheBinding_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("personal information") << u"/branch/personal-info"_s;
        QTest::newRow("notification settings") << u"/account/notification-settings"_s;
    }

    void accountPagesReloadARegisteredProfileRightAfterTheBinding()
    {
        QFETCH(QString, route);
        (void)_navigator->push(u"/employee/home"_s);
        auto *profile = registry().find<corvantile::MeProfileController>();
        QCOMPARE(profile->loadCount(), 1);
        (void)_navigator->push(route);
        QCOMPARE(registry().find<corvantile::MeProfileController>(), profile);
        // The reload is queued, not run inside the push: the count stays at 1 here and reaches 2
        // once events are processed.
        QCOMPARE(profile->loadCount(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(profile->loadCount(), 2);
        _navigator->pop();
        // The profile belongs to the employee home route, which is still open underneath.
        QVERIFY(!profile->isClosed());
    }

    void accountPageWithoutAProfileRegistersOneThatLoadsOnce()
    {
        (void)_navigator->push(u"/account/notification-settings"_s);
        // The binding registers the profile lazily, so opening the page has not created it yet;
        // the lookup on the next line does.
        QVERIFY(!registry().isCreated<corvantile::MeProfileController>());
        auto *profile = registry().find<corvantile::MeProfileController>();
        QCoreApplication::processEvents();
        // One load, not two: a profile that the route itself brings is not reloaded on top of its
        // first load.
        QCOMPARE(profile->loadCount(), 1);
        (void)_navigator->push(u"/branch/personal-info"_s);
        QCoreApplication::processEvents();
        // The second page finds an existing profile and asks it to reload, which takes the count
        // from 1 to 2.
        QCOMPARE(profile->loadCount(), 2);
    }

    void signOutReplacesTheStackAndKeepsOnlyTheLanguage()
    {
        auto *language = registry().find<corvantile::LocaleController>();
        (void)_navigator->push(u"/branch/home"_s, QVariant::fromValue(branch(u"b1"_s, u"الرئيسي"_s)));
        (void)registry().find<corvantile::MeProfileController>();
        (void)_navigator->push(u"/branch/branch-admins"_s);
        (void)_navigator->push(u"/branch/employee-account-permissions"_s);
        (void)registry().find<corvantile::EmployeeAccountPermissionsController>();
        (void)_navigator->push(u"/attendance/daily-summary"_s);
        // Proves that the stack really has filled the registry; without this the check after
        // sign-out could pass on an almost empty one.
        QCOMPARE(registry().registeredTypes(),
            typesOf({u"BranchAdminsController"_s, u"BranchHomeController"_s, u"BranchRosterController"_s,
                u"BranchTaskBoardController"_s, u"DailyAttendanceSummaryController"_s,
                u"EmployeeAccountPermissionsController"_s, u"MeProfileController"_s, u"Workspace"_s}));

        (void)_navigator->replaceAll(u"/login"_s);
        QCOMPARE(_navigator->pageRoutes(), QStringList({u"/login"_s}));
        // The eight types of the old stack are gone, and the sign-in route has added its own.
        QCOMPARE(registry().registeredTypes(), typesOf({u"LoginController"_s}));
        // The same object, not a new one of the same type, so the chosen language survives
        // sign-out.
        QCOMPARE(registry().find<corvantile::LocaleController>(), language);
        QVERIFY(!language->isClosed());
    }
};

QTEST_MAIN(RouteTableTest)
#include "tst_route_table.moc"
