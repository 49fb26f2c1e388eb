/*
 * Describes the app's screens as visits and runs the audit over them against the development
 * server. A visit holds a route, the role to sign in as, the place to start from and a function
 * that builds the route's argument. The lists become test rows, two languages to a visit; a row
 * then signs in, reads the demo records, opens the visit and audits the window at a series of
 * sizes. Arguments are built from the records only when the visit is opened, so the lists can be
 * made before anyone has signed in.
 */
#include "route_visit.h"

#include "audit_allow_list.h"
#include "audit_window_sizes.h"
#include "opening_focus_audit.h"
#include "screen_audit.h"

#include "controller/branch/branch_home_controller.h"
#include "model/branches/branch_admin_user.h"
#include "model/branches/branch_item.h"
#include "model/tasks/task_list_row.h"
#include "routes.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/controller_registry.h"

#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/way_in_fixture.h"

#include <QHash>
#include <QSize>
#include <QTest>
#include <QTextStream>

#include <utility>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace testsupport {

namespace {

using From = RouteVisit::From;

// Stands in for "no argument" as a real function, because openVisit calls the visit's function
// without testing whether it is set.
QVariant none(const DemoRecords &)
{
    return {};
}

QVariant branchArguments(const DemoRecords &records)
{
    return QVariantMap {{u"branch_id"_s, records.branchId}};
}

// The empty role makes auditVisitRow skip both the sign-in and the reading of records, so the
// argument function receives default records.
RouteVisit signedOut(const QString &route, From from = From::nothing)
{
    return {route, {}, from, none};
}

// Starts from the route itself unless told otherwise, which makes the page the root of the
// navigator with nothing under it.
RouteVisit asManager(
    const QString &route, From from = From::route, std::function<QVariant(const DemoRecords &)> argument = none)
{
    return {route, "org_admin", from, std::move(argument)};
}

// The page is opened over the branch home, which openVisit gives the first demo branch.
RouteVisit inWorkspace(const QString &route, std::function<QVariant(const DemoRecords &)> argument = none)
{
    return asManager(route, From::workspace, std::move(argument));
}

RouteVisit asEmployee(const QString &route, std::function<QVariant(const DemoRecords &)> argument = none)
{
    return {route, "employee", From::employeeHome, std::move(argument)};
}

} // namespace

// Needs a signed-in session for the role, since the services are asked on that user's behalf.
// Lists that come back empty leave their fields at the defaults rather than failing the test, so
// argument functions may pass on empty ids or invalid records.
DemoRecords readDemoRecords(const std::string &role)
{
    DemoRecords records;
    // An employee's pages take just a task of their own, so the branch, employee and admin fields
    // stay at their defaults for this role.
    if (role == "employee") {
        const TasksListResult tasks = awaitTask(TasksApiService().fetchTasks({}, signedInEmployeeId()));
        if (!tasks.items.isEmpty())
            records.employeeTask = QVariant::fromValue(tasks.items.first());
        return records;
    }
    const BranchesListResult branches = awaitTask(BranchesApiService().fetchAllBranches());
    // The employee and task queries below need a branch id. Without a branch the admins are not
    // read either.
    if (branches.items.isEmpty())
        return records;
    records.branch = QVariant::fromValue(branches.items.first());
    records.branchId = branches.items.first().id;
    EmployeesPageQuery query;
    // Limits the query to the chosen branch, so that the employee passed to a workspace page
    // belongs to the branch the workspace shows.
    query.branchId = records.branchId;
    const EmployeesListResult employees = awaitTask(EmployeesApiService().fetchEmployees(query));
    if (!employees.items.isEmpty()) {
        records.employeeId = employees.items.first().id;
        records.employeeName = employees.items.first().fullName;
    }
    const TasksListResult tasks = awaitTask(TasksApiService().fetchTasks(records.branchId));
    if (!tasks.items.isEmpty())
        records.taskId = tasks.items.first().id;
    const QList<BranchAdminUser> admins = awaitTask(BranchAdminsApiService().fetchBranchAdmins());
    if (!admins.isEmpty()) {
        records.branchAdmin = QVariant::fromValue(admins.first());
        records.branchAdminId = admins.first().id;
    }
    return records;
}

namespace {

// Waits until the client has no request running and what the answers set off has run.
bool settled()
{
    return settleAfter([] { return true; }, u"/"_s, 15'000);
}

} // namespace

// Leaves the navigator with the visit's page on top and, where the starting place calls for it,
// the page a user would come from beneath. The checks inside return from this function alone, so a
// caller has to ask QTest whether the test has failed before going on.
void openVisit(WayInFixture &app, const RouteVisit &visit, const DemoRecords &records)
{
    platform::Navigator &navigator = *app.navigator;
    const QVariant argument = visit.argument(records);
    switch (visit.from) {
    case From::nothing:
    case From::route:
        (void)navigator.replaceAll(visit.route, argument);
        return;
    // The sign-up form lies under the later steps, so the page opens with something to go back to.
    case From::signUp:
        (void)navigator.replaceAll(routes::signupOrganization);
        (void)navigator.push(visit.route, argument);
        return;
    case From::workspace:
        (void)navigator.replaceAll(routes::branchHome, records.branch);
        // The home page's own requests have to finish before a tab is chosen or another page
        // covers it; otherwise their answers would arrive during the next step.
        QVERIFY(settled());
        // A negative tab leaves the workspace on the tab it opened with.
        if (visit.workspaceTab >= 0) {
            // The controller is looked up after the branch home has been opened and has settled,
            // because it is that page's controller that has to change tab.
            auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
            QVERIFY(home);
            home->setNavIndex(visit.workspaceTab);
        }
        // When the branch home is itself the page to audit it is already open, and a push would
        // stack a second one on it.
        if (visit.route != routes::branchHome)
            (void)navigator.push(visit.route, argument);
        return;
    case From::employeeHome:
        (void)navigator.replaceAll(routes::employeeHome);
        QVERIFY(settled());
        // The employee home is already showing when it is the visit's own route, as with the
        // branch home above.
        if (visit.route != routes::employeeHome)
            (void)navigator.push(visit.route, argument);
        return;
    }
}

// The role entry is fixed, while the id and name come from the first employee read for the branch.
// Both are empty if that branch had none.
QVariant employeeArguments(const DemoRecords &records)
{
    return QVariantMap {
        {u"employee_id"_s, records.employeeId}, {u"name"_s, records.employeeName}, {u"role"_s, u"employee"_s}};
}

// Builds a visit without an argument, so it suits routes that open without a record.
RouteVisit managerVisit(const QString &route, bool inWorkspace)
{
    return asManager(route, inWorkspace ? From::workspace : From::route);
}

namespace {

// Makes the part of the screenshot's file name that tells the page: "/branch/add-task" becomes
// "branch_add_task", and with tab 2 "branch_add_task_tab2". Slashes have to go, as they would be
// read as folders.
QString slug(const RouteVisit &visit)
{
    QString name = visit.route.mid(1);
    name.replace(u'/', u'_').replace(u'-', u'_');
    if (visit.workspaceTab >= 0)
        name += u"_tab%1"_s.arg(visit.workspaceTab);
    return name;
}

// Tabs of the workspace share one route, so the tab number is added to keep their rows apart.
QString rowName(const RouteVisit &visit)
{
    return visit.workspaceTab >= 0 ? u"%1 tab %2"_s.arg(visit.route).arg(visit.workspaceTab) : visit.route;
}

} // namespace

// The middle steps of signing up are pushed over the sign-up form, while the success page replaces
// the whole stack like the pages before the form.
QList<RouteVisit> wayInVisits()
{
    return {
        signedOut(routes::splash),
        signedOut(routes::onboarding),
        signedOut(routes::login),
        signedOut(routes::signupOrganization),
        signedOut(routes::signupOtp, From::signUp),
        signedOut(routes::signupManagerInfo, From::signUp),
        signedOut(routes::signupCompanyInfo, From::signUp),
        signedOut(routes::signupLocation, From::signUp),
        signedOut(routes::signupSuccess),
    };
}

// The plain pages read what they need from the signed-in session; the last two take an argument,
// one of them a task found among the employee's own.
QList<RouteVisit> employeeVisits()
{
    return {
        asEmployee(routes::employeeHome),
        asEmployee(routes::employeeSalarySummary),
        asEmployee(routes::employeeBonusesDeductions),
        asEmployee(routes::employeeMyAttendance),
        asEmployee(routes::employeeTaskDetails,
            [](const DemoRecords &records) {
                return QVariantMap {{u"task"_s, records.employeeTask}};
            }),
        asEmployee(routes::employeeInstantFingerprintVerify,
            [](const DemoRecords &) {
                // Fixed values rather than a record: readDemoRecords reads no assignment, so the
                // page is given a made-up id and 90 seconds left.
                return QVariantMap {{u"assignment_id"_s, u"demo-assignment"_s}, {u"remaining_seconds"_s, 90}};
            }),
    };
}

// The branch form is listed twice, first empty for adding and then with the first demo branch for
// editing. Keep that order, because addVisitRows marks the later one as the visit with a record.
QList<RouteVisit> organisationVisits()
{
    return {
        asManager(routes::home),
        asManager(routes::branches),
        asManager(routes::branchAddEdit),
        asManager(routes::branchAddEdit, From::route, [](const DemoRecords &records) { return records.branch; }),
        asManager(routes::branchBranchAdmins),
        asManager(routes::branchBranchAdminsAddEdit),
        asManager(routes::branchBranchAdminsProfile, From::route,
            [](const DemoRecords &records) {
                return QVariantMap {{u"admin"_s, records.branchAdmin}};
            }),
        asManager(routes::branchEmployeeAccountPermissions, From::route,
            [](const DemoRecords &records) {
                return QVariantMap {{u"branch_admin_user_id"_s, records.branchAdminId}};
            }),
        asManager(routes::branchManagerActionsLog),
        asManager(routes::notifications),
        asManager(routes::privacyPolicy),
        asManager(routes::supportCenter),
        asManager(routes::faq),
        asManager(routes::usageGuide),
        asManager(routes::branchChangePassword),
        asManager(routes::branchPersonalInfo),
        asManager(routes::accountNotificationSettings),
    };
}

// The home is visited once as it opens and once for each of tabs 1 to 3, which are copies of the
// same visit with the tab set. The employee form comes without an id and then with one, so both of
// its states are audited.
QList<RouteVisit> workspaceVisits()
{
    RouteVisit employees = inWorkspace(routes::branchHome);
    employees.workspaceTab = 1;
    RouteVisit tasks = inWorkspace(routes::branchHome);
    tasks.workspaceTab = 2;
    RouteVisit statistics = inWorkspace(routes::branchHome);
    statistics.workspaceTab = 3;
    return {
        inWorkspace(routes::branchHome),
        employees,
        tasks,
        statistics,
        inWorkspace(routes::branchAddEmployee),
        inWorkspace(routes::branchAddEmployee,
            [](const DemoRecords &records) {
                return QVariantMap {{u"employee_id"_s, records.employeeId}};
            }),
        inWorkspace(routes::branchAddTask),
        inWorkspace(routes::branchSendAlert),
        inWorkspace(routes::branchSendAlertSuccess),
        inWorkspace(routes::branchTaskHistory, branchArguments),
        inWorkspace(routes::branchAttendanceLog),
        inWorkspace(routes::branchEmployeeAttendanceLog, employeeArguments),
        inWorkspace(routes::branchInstantFingerprint, branchArguments),
        inWorkspace(routes::branchInstantFingerprintLog, branchArguments),
        inWorkspace(routes::branchEmployeeTaskLog),
        inWorkspace(routes::branchTaskDetails,
            [](const DemoRecords &records) {
                return QVariantMap {{u"task_id"_s, records.taskId}};
            }),
        inWorkspace(routes::tasksDailySummary, branchArguments),
        inWorkspace(routes::attendanceDailySummary, branchArguments),
    };
}

// The leaves log appears for the whole branch and again for one employee; the plain visit has to
// stay first for the row names to fit.
QList<RouteVisit> workspacePayrollAndSettingsVisits()
{
    return {
        inWorkspace(routes::branchSalaryDeduction),
        inWorkspace(routes::branchSalaryBonus),
        inWorkspace(routes::branchFinancialManagement),
        inWorkspace(routes::branchEmployeeFinancialProfile, employeeArguments),
        inWorkspace(routes::branchDeductionsLog),
        inWorkspace(routes::branchNewSalaryPayout, employeeArguments),
        inWorkspace(routes::branchLeaves),
        inWorkspace(routes::branchLeaveRequests),
        inWorkspace(routes::branchLeavesLog),
        inWorkspace(routes::branchLeavesLog, employeeArguments),
        inWorkspace(routes::branchProcedureRules, branchArguments),
        inWorkspace(routes::branchProcedureRulesAdd, branchArguments),
        inWorkspace(routes::branchWorkSchedule),
        inWorkspace(routes::branchAttendanceSettings, branchArguments),
        inWorkspace(routes::branchRewardPointsSettings),
        inWorkspace(routes::branchEmployeeOfMonth, branchArguments),
    };
}

// Has to run in a test's data function, and the columns are declared before the first row because
// QTest needs them to match the values streamed in.
void addVisitRows(const QList<RouteVisit> &visits)
{
    QTest::addColumn<RouteVisit>("visit");
    QTest::addColumn<bool>("kurdish");
    QSet<QString> named;
    for (const RouteVisit &visit : visits) {
        QString name = rowName(visit);
        // A second visit to the same route and tab is taken to be the one with an argument. Two
        // visits to "/x" give "/x" and "/x with its record", each then in Arabic and Kurdish.
        if (named.contains(name))
            name += u" with its record"_s;
        named.insert(name);
        QTest::newRow(qPrintable(name + u", Arabic"_s)) << visit << false;
        QTest::newRow(qPrintable(name + u", Kurdish"_s)) << visit << true;
    }
}

// Runs one row from sign-in to verdict. Findings are gathered over all window sizes before the
// test fails, so one run shows the full extent of a problem instead of its first sight.
void auditVisitRow(const DevServerFixture &server, AuditTally &tally)
{
    QFETCH(RouteVisit, visit);
    QFETCH(bool, kurdish);
    WayInFixture app(server.baseUrl(), kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
    DemoRecords records;
    // Signing in comes before the records are read, and both before the visit is opened, since its
    // argument is built from those records.
    if (!visit.role.empty()) {
        app.api.signInAs(server, visit.role);
        records = readDemoRecords(visit.role);
    }
    openVisit(app, visit, records);
    // A failed check in openVisit has ended that function but not this one, and auditing a
    // half-opened page would only add misleading findings.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(settled(), "the page's requests did not settle");
    QVERIFY(app.page());
    QWidget *window = app.navigator->view();
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    const qreal scale = window->devicePixelRatioF();
    // Each finding once, with the sizes it shows at.
    QStringList failures;
    QHash<QString, QStringList> sizesOf;
    int allowed = 0;
    // As the page opened, before a resize or a Tab moves the focus: counted with the first size.
    QList<AuditFinding> opening = auditOpeningFocus(app.page(), false);
    for (const QSize &size : auditWindowSizes()) {
        window->resize(size);
        drainEvents();
        // A new size may lay out the page afresh and set off requests, so the picture and the
        // audit wait until these are answered.
        QVERIFY(settled());
        // On a screen scaled by 2, 800 by 600 is written "800x600_x2", which keeps its screenshots
        // apart from those at normal scale.
        const QString sized
            = u"%1x%2%3"_s.arg(size.width()).arg(size.height()).arg(scale > 1 ? u"_x%1"_s.arg(scale) : QString());
        saveScreenshot(window, u"audit_%1_%2_%3.png"_s.arg(slug(visit), language, sized));
        // The exchange hands over the opening findings and leaves an empty list, so later sizes do
        // not count them again.
        for (const AuditFinding &finding : auditWindow(window) + std::exchange(opening, {})) {
            const bool isAllowed = allowedBy(finding, visit.route) != nullptr;
            // Counted before the allow-list is applied to the row, so the tally knows of allowed
            // findings as well.
            tally.add(finding, isAllowed);
            if (isAllowed) {
                ++allowed;
                continue;
            }
            const QString line
                = u"[%1] %2: %3: %4"_s.arg(ruleName(finding.rule), language, finding.widget, finding.detail);
            // The detail is left out of the key because it often holds pixel values that change
            // with the size. The same rule on the same widget thus gives one line, with the detail
            // from the first size that showed it.
            const QString key = ruleName(finding.rule) + finding.widget;
            // The list keeps the order in which findings first appeared, which the hash would not;
            // the key travels before the tab so that the sizes can be found later.
            if (!sizesOf.contains(key))
                failures << key + u'\t' + line;
            sizesOf[key] << sized;
        }
    }
    // Counts occurrences, so one allowed finding seen at three sizes adds three.
    if (allowed > 0)
        qInfo("%d finding(s) held by the allow-list", allowed);
    // Straight to the error stream: a screen's findings may pass the test log's limit on messages.
    QTextStream errors(stderr);
    for (const QString &failure : std::as_const(failures)) {
        const QString key = failure.section(u'\t', 0, 0);
        // Takes everything after the first tab, so a tab inside the detail is kept. A line ends
        // like "(at 800x600, 1200x800)".
        errors << failure.section(u'\t', 1) << u" (at "_s << sizesOf.value(key).join(u", "_s) << u")\n"_s;
    }
    // Pushes the list out before the check below reports the failure that refers to it.
    errors.flush();
    QVERIFY2(
        failures.isEmpty(), qPrintable(u"%1 finding(s) outside the allow-list, listed above"_s.arg(failures.size())));
}

} // namespace testsupport
