#pragma once

#include "route_visit.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

namespace platform {
class Navigator;
}

namespace testsupport {

class DevServerFixture;
class AuditTally;

// A menu to audit: a page of the route opened for the manager, and the button on it that opens the menu.
struct MenuVisit
{
    QString name;
    RouteVisit page;
    // The button's object name, matched whole.
    QString button;
    // Opens the page that holds the button over the route's page, when the route's page does not.
    std::function<void(platform::Navigator &, const DemoRecords &)> then;
};

[[nodiscard]] QList<MenuVisit> menuVisits();

// The rows of a test function: each menu in Arabic and Kurdish (columns "menu" and "kurdish").
void addMenuRows(const QList<MenuVisit> &visits);
// Opens the row's menu at each window size, audits it and photographs it over its window, and fails on a finding
// the allow-list does not hold.
void auditMenuRow(const DevServerFixture &server, AuditTally &tally);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::MenuVisit)
