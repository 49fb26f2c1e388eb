#pragma once

#include "route_visit.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

class QWidget;

namespace platform {
class Navigator;
}

namespace testsupport {

class DevServerFixture;
class AuditTally;

// A screen that only a step of a flow shows (a camera page, a dialog a tile opens): the page it starts from, what
// opens it, and what the user does on it before it is looked at.
struct FlowVisit
{
    QString name;
    RouteVisit start;
    std::function<void(platform::Navigator &, const DemoRecords &)> open;
    // Brings the screen to the state to audit; fails the row when it cannot.
    std::function<void(platform::Navigator &)> act;
};

[[nodiscard]] QList<FlowVisit> faceCaptureVisits();
[[nodiscard]] QList<FlowVisit> visitStopVisits();

// The rows of a test function: each visit in Arabic and Kurdish (columns "flow" and "kurdish").
void addFlowRows(const QList<FlowVisit> &visits);
// Opens the row's screen at each window size, audits it (its focus marks too) and photographs it, and fails on a
// finding the allow-list does not hold.
void auditFlowRow(const DevServerFixture &server, AuditTally &tally);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::FlowVisit)
