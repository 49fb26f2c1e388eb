#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <string>

namespace testsupport {

class DevServerFixture;
class AuditTally;

// Records of the demo organisation a route argument names, read as the signed-in user sees them.
struct DemoRecords
{
    QVariant branch; // a BranchItem
    QString branchId;
    QString employeeId;
    QString employeeName;
    QString taskId;
    QVariant employeeTask; // a TaskListRow of the signed-in employee
    QVariant branchAdmin; // a BranchAdminUser
    QString branchAdminId;
};

// One screen to audit: a route of the route table, opened as the application opens it.
struct RouteVisit
{
    enum class From {
        nothing, // signed out, the route alone
        signUp, // signed out, on top of the organisation sign-up that holds the form
        route, // signed in, the route alone
        workspace, // signed in, on top of the branch workspace
        employeeHome, // signed in as an employee, on top of the employee home
    };

    QString route;
    std::string role; // a demo role; empty when signed out
    From from = From::nothing;
    std::function<QVariant(const DemoRecords &)> argument;
    int workspaceTab = -1; // the branch workspace's tab to show (the route itself)
};

[[nodiscard]] QList<RouteVisit> wayInVisits();
[[nodiscard]] QList<RouteVisit> employeeVisits();
[[nodiscard]] QList<RouteVisit> organisationVisits();
[[nodiscard]] QList<RouteVisit> workspaceVisits();
[[nodiscard]] QList<RouteVisit> workspacePayrollAndSettingsVisits();

struct WayInFixture;

// The records the role's demo account sees, read from the stand-in.
[[nodiscard]] DemoRecords readDemoRecords(const std::string &role);
// Opens the visit's route as the application opens it and waits for its requests.
void openVisit(WayInFixture &app, const RouteVisit &visit, const DemoRecords &records);
[[nodiscard]] RouteVisit managerVisit(const QString &route, bool inWorkspace);
// The argument of the routes about one employee: the demo branch's first.
[[nodiscard]] QVariant employeeArguments(const DemoRecords &records);

// The rows of a test function: each visit in Arabic and Kurdish (columns "visit" and "kurdish").
void addVisitRows(const QList<RouteVisit> &visits);
// Opens the row's visit at each window size, audits and photographs it, and fails on a finding the allow-list
// does not hold.
void auditVisitRow(const DevServerFixture &server, AuditTally &tally);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::RouteVisit)
