#pragma once

#include "screen_audit.h"

#include <QHash>
#include <QList>
#include <QString>

namespace testsupport {

// A deliberate exception to a rule: on a route (empty: every route), for widgets whose description holds `widget`.
struct AllowedFinding
{
    AuditRule rule;
    QString route;
    QString widget;
    QString reason;
};

[[nodiscard]] const QList<AllowedFinding> &auditAllowList();
// The entry that allows the finding on the route, or none.
[[nodiscard]] const AllowedFinding *allowedBy(const AuditFinding &finding, const QString &route);

// Findings per rule over a program's rows: all of them and those outside the allow-list.
class AuditTally final
{
public:
    void add(const AuditFinding &finding, bool allowed);
    // One line per rule, for the log.
    [[nodiscard]] QString summary() const;

private:
    QHash<AuditRule, int> _found;
    QHash<AuditRule, int> _new;
};

} // namespace testsupport
