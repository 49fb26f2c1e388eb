#include "audit_allow_list.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace testsupport {

const QList<AllowedFinding> &auditAllowList()
{
    static const QList<AllowedFinding> entries {
    };
    return entries;
}

const AllowedFinding *allowedBy(const AuditFinding &finding, const QString &route)
{
    for (const AllowedFinding &entry : auditAllowList()) {
        if (entry.rule == finding.rule && (entry.route.isEmpty() || entry.route == route)
            && finding.widget.contains(entry.widget))
            return &entry;
    }
    return nullptr;
}

void AuditTally::add(const AuditFinding &finding, bool allowed)
{
    ++_found[finding.rule];
    if (!allowed)
        ++_new[finding.rule];
}

QString AuditTally::summary() const
{
    QStringList lines;
    for (const AuditRule rule : allRules())
        lines << u"%1: %2 found, %3 outside the allow-list"_s.arg(ruleName(rule))
                     .arg(_found.value(rule))
                     .arg(_new.value(rule));
    return lines.join(u'\n');
}

} // namespace testsupport
