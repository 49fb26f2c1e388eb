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
#include "model/branches/branch_item.h"
#include "route_table.h"
#include "view/leaves/leave_log_page.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/route_placeholder_page.h"
#include "view/tasks/employee_task_log_page.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/view.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using corvantile::RouteTable;

namespace {

const QByteArray kLocale = "corvantile::LocaleController";

QList<QByteArray> typesOf(const QStringList &names)
{
    QList<QByteArray> types {kLocale};
    for (const QString &name : names)
        types.append("corvantile::" + name.toLatin1());
    std::sort(types.begin(), types.end());
    return types;
}

corvantile::BranchItem branch(const QString &id, const QString &name)
{
    corvantile::BranchItem item;
    item.id = id;
    item.name = name;
    item.active = true;
    return item;
}

} // namespace

class RouteTableTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<platform::Navigator> _navigator;
    platform::ControllerRegistry &registry() { return platform::ControllerRegistry::instance(); }

    // What the page on top was built from: a placeholder's details, or the arguments a real page read.
    QStringList placeholderDetails() const
    {
        QWidget *current = _navigator->currentPage();
        if (auto *profile = qobject_cast<corvantile::EmployeeFinancialProfilePage *>(current)) {
            const corvantile::EmployeeFinancialProfileRequest &read = profile->request();
            return {read.employeeId, read.name, read.role, read.profileImageUrl.value_or(u"null"_qs)};
        }
        if (auto *payout = qobject_cast<corvantile::NewSalaryPayoutPage *>(current))
            return {payout->controller().employeeId(), payout->controller().name().value_or(u"null"_qs)};
        auto *page = qobject_cast<corvantile::RoutePlaceholderPage *>(current);
        return page ? page->details() : QStringList {u"not a placeholder"_qs};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_qs));
    }

    void init()
    {
        registry().clear();
        registry().put(
            std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        _navigator = std::make_unique<platform::Navigator>();
        _navigator->setRoutes(RouteTable::routes());
        (void)_navigator->push(u"/splash"_qs);
    }

    void cleanup()
    {
        _navigator.reset();
        registry().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void routeNamesAreDistinctAndTheTableStartsAtSplash()
    {
        const auto routes = RouteTable::routes();
        QSet<QString> names;
        for (const auto &route : routes) {
            QVERIFY2(!names.contains(route.name), qPrintable(route.name));
            names.insert(route.name);
        }
        QCOMPARE(RouteTable::kInitialRoute, u"/splash"_qs);
        QCOMPARE(routes.constFirst().name, u"/splash"_qs);
    }

    void everyRouteOpensAndWhatItsBindingRegistersEndsWithIt_data()
    {
        QTest::addColumn<QString>("route");
        // Routes with their own pages are tested in tests/view.
        for (const QString &route : RouteTable::placeholderRoutes())
            QTest::newRow(qPrintable(route)) << route;
    }

    // Whatever a binding registers is started and either belongs to the route, and is closed and gone when the
    // route is left, or outlives every route (a permanent hook); nothing registered before is touched.
    void everyRouteOpensAndWhatItsBindingRegistersEndsWithIt()
    {
        if (RouteTable::placeholderRoutes().isEmpty())
            QSKIP("every route has its own page");
        QFETCH(QString, route);
        const QList<QByteArray> before = registry().registeredTypes();
        auto opened = _navigator->push(route);
        QCOMPARE(_navigator->currentRoute(), route);
        const quint64 routeId = _navigator->currentRouteId();

        auto *page = qobject_cast<corvantile::RoutePlaceholderPage *>(_navigator->currentPage());
        QVERIFY(page);
        QCOMPARE(page->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(page->findChild<QLabel *>(u"routeName"_qs)->text(), route);

        QHash<QByteArray, QPointer<platform::Controller>> added;
        for (const QByteArray &type : registry().registeredTypes()) {
            if (before.contains(type))
                continue;
            // Lazy ones are made on first lookup, and started then.
            added.insert(type, registry().findType(type));
            QVERIFY2(added.value(type) && added.value(type)->isStarted(), type.constData());
        }
        QHash<QByteArray, bool> ownedByRoute;
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            ownedByRoute.insert(it.key(), registry().routeOfType(it.key()) == routeId);

        QTest::mouseClick(page->findChild<QWidget *>(u"backButton"_qs), Qt::LeftButton);
        QVERIFY(opened.isReady());
        QCOMPARE(_navigator->currentRoute(), u"/splash"_qs);
        for (const QByteArray &type : before)
            QVERIFY2(registry().registeredTypes().contains(type), type.constData());
        for (auto it = added.cbegin(); it != added.cend(); ++it) {
            const QByteArray &type = it.key();
            if (ownedByRoute.value(type)) {
                QVERIFY2(!registry().registeredTypes().contains(type), type.constData());
                QVERIFY2(!it.value() || it.value()->isClosed(), type.constData());
            } else {
                QVERIFY2(registry().registeredTypes().contains(type), type.constData());
                QVERIFY2(it.value() && !it.value()->isClosed(), type.constData());
            }
        }
    }

    void tableBuildersReadTheirArguments_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("details");
        const QString dash = u"—"_qs;
        QTest::newRow("financial profile with only a numeric employee id")
            << u"/branch/employee-financial-profile"_qs << QVariant(QVariantMap {{u"employee_id"_qs, 7}})
            << QStringList {u"7"_qs, dash, dash, u"null"_qs};
        QTest::newRow("financial profile without a map")
            << u"/branch/employee-financial-profile"_qs << QVariant(u"7"_qs)
            << QStringList {QString(), dash, dash, u"null"_qs};
        QTest::newRow("financial profile keeps blanks")
            << u"/branch/employee-financial-profile"_qs
            << QVariant(QVariantMap {{u"employee_id"_qs, u" e1 "_qs}, {u"name"_qs, u"سارا"_qs},
                   {u"role"_qs, u"employee"_qs}, {u"profile_image_url"_qs, u"/u/1.jpg"_qs}})
            << QStringList {u" e1 "_qs, u"سارا"_qs, u"employee"_qs, u"/u/1.jpg"_qs};
        QTest::newRow("new payout trims the id, not the name")
            << u"/branch/new-salary-payout"_qs
            << QVariant(QVariantMap {{u"employee_id"_qs, u" 5 "_qs}, {u"name"_qs, u" علي "_qs}})
            << QStringList {u"5"_qs, u" علي "_qs};
        QTest::newRow("new payout without a map")
            << u"/branch/new-salary-payout"_qs << QVariant() << QStringList {QString(), u"null"_qs};
    }

    void tableBuildersReadTheirArguments()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        QFETCH(QStringList, details);
        (void)_navigator->push(route, argument);
        QCOMPARE(placeholderDetails(), details);
    }

    // The route builds the log of the placeholder record whatever it is given: nothing to load, nothing to add.
    void employeeTaskLogRouteOpensThePlaceholderRecord()
    {
        (void)_navigator->push(u"/branch/employee-task-log"_qs, QVariantMap {{u"employee_id"_qs, u"9"_qs}});
        auto *page = qobject_cast<corvantile::EmployeeTaskLogPage *>(_navigator->currentPage());
        QVERIFY(page);
        QCOMPARE(page->controller()->employee(), corvantile::RouteArguments::placeholderTaskLogEmployee());
        QCOMPARE(page->controller()->employee().displayName, u"—"_qs);
        QVERIFY(!page->controller()->loading.peek());
        platform::View::flushPendingRebuilds();
        QVERIFY(page->findChild<QWidget *>(u"logPlaceholder"_qs));
        QVERIFY(!page->findChild<QWidget *>(u"addTaskButton"_qs));
    }

    void leaveLogReadsItsPersonFromTheArguments_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("person");
        QTest::newRow("a blank employee id opens the log for everybody")
            << QVariant(QVariantMap {{u"employee_id"_qs, u"   "_qs}, {u"name"_qs, u"أحمد"_qs}}) << QStringList();
        QTest::newRow("an id without a name opens the log for everybody")
            << QVariant(QVariantMap {{u"employee_id"_qs, u"12"_qs}}) << QStringList();
        QTest::newRow("trims what it reads, a missing role reads a dash")
            << QVariant(
                   QVariantMap {{u"employee_id"_qs, u" 12 "_qs}, {u"name"_qs, u" أحمد "_qs}, {u"role"_qs, QVariant()}})
            << QStringList {u"12"_qs, u"أحمد"_qs, u"—"_qs};
        QTest::newRow("a numeric id and a role")
            << QVariant(QVariantMap {{u"employee_id"_qs, 7}, {u"name"_qs, u"سارا"_qs}, {u"role"_qs, u" محاسبة "_qs}})
            << QStringList {u"7"_qs, u"سارا"_qs, u"محاسبة"_qs};
        QTest::newRow("without a map") << QVariant(u"12"_qs) << QStringList();
    }

    void leaveLogReadsItsPersonFromTheArguments()
    {
        QFETCH(QVariant, argument);
        QFETCH(QStringList, person);
        (void)_navigator->push(u"/branch/leaves-log"_qs, argument);
        auto *page = qobject_cast<corvantile::LeaveLogPage *>(_navigator->currentPage());
        QVERIFY(page);
        const std::optional<corvantile::LeavePickedEmployee> picked = page->controller().selectedEmployee.peek();
        QCOMPARE((picked ? QStringList {picked->id, picked->name, picked->roleLabel} : QStringList()), person);
    }

    void instantFingerprintVerifyReadsIdAndWholeSeconds_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("assignmentId");
        QTest::addColumn<int>("remainingSeconds");
        QTest::newRow("numbers") << QVariant(QVariantMap {{u"assignment_id"_qs, 42}, {u"remaining_seconds"_qs, 90.9}})
                                 << u"42"_qs << 90;
        QTest::newRow("no argument") << QVariant() << QString() << 0;
        QTest::newRow("seconds given as text count as none")
            << QVariant(QVariantMap {{u"assignment_id"_qs, u"a-1"_qs}, {u"remaining_seconds"_qs, u"30"_qs}})
            << u"a-1"_qs << 0;
        QTest::newRow("not a map") << QVariant(QStringList {u"a"_qs}) << QString() << 0;
    }

    void instantFingerprintVerifyReadsIdAndWholeSeconds()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, assignmentId);
        QFETCH(int, remainingSeconds);
        (void)_navigator->push(u"/employee/instant-fingerprint-verify"_qs, argument);
        auto *controller = registry().find<corvantile::InstantFingerprintVerifyController>();
        QCOMPARE(controller->assignmentId(), assignmentId);
        QCOMPARE(controller->remainingSeconds(), remainingSeconds);
    }

    void accountPermissionsReadBothIdsAndUseTheBranchAdminsController()
    {
        (void)_navigator->push(u"/branch/branch-admins"_qs);
        auto *admins = registry().find<corvantile::BranchAdminsController>();
        (void)_navigator->push(
            u"/branch/employee-account-permissions"_qs, QVariantMap {{u"branch_admin_user_id"_qs, u"u-3"_qs}});
        auto *permissions = registry().find<corvantile::EmployeeAccountPermissionsController>();
        QCOMPARE(permissions->branchAdminUserId(), std::optional<QString>(u"u-3"_qs));
        QCOMPARE(permissions->employeeId(), std::optional<QString>());
        QCOMPARE(permissions->branchAdmins(), admins);

        _navigator->pop();
        QCOMPARE(registry().find<corvantile::BranchAdminsController>(), admins);
        QVERIFY(!admins->isClosed());

        // Opened on its own, the permissions route brings its own administrators controller and takes it along.
        (void)_navigator->replaceAll(u"/branch/employee-account-permissions"_qs, u"not a map"_qs);
        permissions = registry().find<corvantile::EmployeeAccountPermissionsController>();
        QVERIFY(permissions->branchAdmins() && permissions->branchAdmins() != admins);
        QCOMPARE(permissions->employeeId(), std::optional<QString>());
        QVERIFY(admins->isClosed());
    }

    void branchAdminFormEditsTheAdministratorOfTheArgument()
    {
        corvantile::BranchAdminUser record;
        record.id = u"u-7"_qs;
        const QVariant admin = QVariant::fromValue(record);
        (void)_navigator->push(u"/branch/branch-admins/add-edit"_qs, QVariantMap {{u"admin"_qs, admin}});
        auto *form = registry().find<corvantile::AddBranchAdminController>();
        QVERIFY(form->isEditing());
        QCOMPARE(form->admin().value<corvantile::BranchAdminUser>().id, u"u-7"_qs);
        QVERIFY(form->branchAdmins());
        _navigator->pop();
        (void)_navigator->push(u"/branch/branch-admins/add-edit"_qs);
        QVERIFY(!registry().find<corvantile::AddBranchAdminController>()->isEditing());
    }

    void branchHomeForASecondBranchReplacesTheFirstWorkspace()
    {
        (void)_navigator->push(u"/branch/home"_qs, QVariant::fromValue(branch(u"b1"_qs, u"الرئيسي"_qs)));
        auto *first = registry().find<corvantile::BranchHomeController>();
        auto *firstProfile = registry().find<corvantile::MeProfileController>();
        QSignalSpy firstClosed(first, &platform::Controller::closed);
        (void)_navigator->push(u"/branch/home"_qs, QVariant::fromValue(branch(u"b2"_qs, u"الكرخ"_qs)));
        QCOMPARE(firstClosed.count(), 1);
        auto *second = registry().find<corvantile::BranchHomeController>();
        QCOMPARE(second->initialBranch().id, u"b2"_qs);
        QVERIFY(second->isStarted());
        QVERIFY(firstProfile->isClosed());
        QVERIFY(registry().find<corvantile::MeProfileController>() != firstProfile);
    }

    void branchHomeWithoutABranchRegistersNothing_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("none") << QVariant();
        QTest::newRow("a map with a branch id") << QVariant(QVariantMap {{u"branch_id"_qs, u"b1"_qs}});
    }

    void branchHomeWithoutABranchRegistersNothing()
    {
        QFETCH(QVariant, argument);
        (void)_navigator->push(u"/employee/home"_qs);
        auto *profile = registry().find<corvantile::MeProfileController>();
        (void)_navigator->push(u"/branch/home"_qs, argument);
        QVERIFY(!registry().isRegistered<corvantile::BranchHomeController>());
        QCOMPARE(registry().find<corvantile::MeProfileController>(), profile);
    }

    void branchFormEditsABranchAndServesAgainWhileRegistered()
    {
        (void)_navigator->push(u"/branch/add-edit"_qs, QVariant::fromValue(branch(u"b7"_qs, u"المنصور"_qs)));
        auto *form = registry().find<corvantile::AddEditBranchController>();
        QVERIFY(form->isEditing());
        QCOMPARE(form->branch()->id, u"b7"_qs);
        (void)_navigator->push(u"/branch/add-edit"_qs);
        QCOMPARE(registry().find<corvantile::AddEditBranchController>(), form);
        (void)_navigator->popUntil(u"/splash"_qs);
        (void)_navigator->push(u"/branch/add-edit"_qs, QVariantMap {{u"branch_id"_qs, u"b7"_qs}});
        QVERIFY(!registry().find<corvantile::AddEditBranchController>()->isEditing());
    }

    void dailyAttendanceSummaryReusesARegisteredController()
    {
        (void)_navigator->push(u"/attendance/daily-summary"_qs);
        auto *summary = registry().find<corvantile::DailyAttendanceSummaryController>();
        (void)_navigator->push(u"/attendance/daily-summary"_qs);
        QCOMPARE(registry().find<corvantile::DailyAttendanceSummaryController>(), summary);
        _navigator->pop();
        QVERIFY(!summary->isClosed());
        _navigator->pop();
        QVERIFY(summary->isClosed());
    }

    void accountPagesReloadARegisteredProfileRightAfterTheBinding_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("personal information") << u"/branch/personal-info"_qs;
        QTest::newRow("notification settings") << u"/account/notification-settings"_qs;
    }

    void accountPagesReloadARegisteredProfileRightAfterTheBinding()
    {
        QFETCH(QString, route);
        (void)_navigator->push(u"/employee/home"_qs);
        auto *profile = registry().find<corvantile::MeProfileController>();
        QCOMPARE(profile->loadCount(), 1);
        (void)_navigator->push(route);
        QCOMPARE(registry().find<corvantile::MeProfileController>(), profile);
        QCOMPARE(profile->loadCount(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(profile->loadCount(), 2);
        _navigator->pop();
        QVERIFY(!profile->isClosed());
    }

    void accountPageWithoutAProfileRegistersOneThatLoadsOnce()
    {
        (void)_navigator->push(u"/account/notification-settings"_qs);
        QVERIFY(!registry().isCreated<corvantile::MeProfileController>());
        auto *profile = registry().find<corvantile::MeProfileController>();
        QCoreApplication::processEvents();
        QCOMPARE(profile->loadCount(), 1);
        (void)_navigator->push(u"/branch/personal-info"_qs);
        QCoreApplication::processEvents();
        QCOMPARE(profile->loadCount(), 2);
    }

    void signOutReplacesTheStackAndKeepsOnlyTheLanguage()
    {
        auto *language = registry().find<corvantile::LocaleController>();
        (void)_navigator->push(u"/branch/home"_qs, QVariant::fromValue(branch(u"b1"_qs, u"الرئيسي"_qs)));
        (void)registry().find<corvantile::MeProfileController>();
        (void)_navigator->push(u"/branch/branch-admins"_qs);
        (void)_navigator->push(u"/branch/employee-account-permissions"_qs);
        (void)registry().find<corvantile::EmployeeAccountPermissionsController>();
        (void)_navigator->push(u"/attendance/daily-summary"_qs);
        QCOMPARE(registry().registeredTypes().size(), 6);

        (void)_navigator->replaceAll(u"/login"_qs);
        QCOMPARE(_navigator->pageRoutes(), QStringList({u"/login"_qs}));
        QCOMPARE(registry().registeredTypes(), typesOf({u"LoginController"_qs}));
        QCOMPARE(registry().find<corvantile::LocaleController>(), language);
        QVERIFY(!language->isClosed());
    }
};

QTEST_MAIN(RouteTableTest)
#include "tst_route_table.moc"
