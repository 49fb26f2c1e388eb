/*
 * Builds the list of people the leave pickers offer and matches its entries against a search text.
 * Employees are gathered before administrators, and a last pass drops blank and repeated ids, so
 * an employee's own row wins over an administrator's entry with the same id.
 */
#include "rules/leave_directory.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace corvantile {

QList<LeavePickedEmployee> buildLeaveDirectory(
    const QList<EmployeeListRow> &employees, const QList<BranchAdminUser> &admins, const LeaveDirectoryLabels &labels)
{
    QList<LeavePickedEmployee> listed;
    listed.reserve(employees.size() + admins.size());
    for (const EmployeeListRow &row : employees) {
        if (!row.isActive)
            continue;
        const QString name = row.fullName.trimmed();
        const QString title = row.jobTitle.trimmed();
        listed.append({row.id, name.isEmpty() ? u"—"_s : name, title.isEmpty() ? labels.defaultEmployeeRole : title,
            row.profileImageUrl});
    }
    for (const BranchAdminUser &admin : admins) {
        // The proxy id becomes the entry's id, so an administrator without one has nothing to be
        // listed under.
        const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
        if (!admin.isActive || proxy.isEmpty())
            continue;
        const QString name = admin.fullName.value_or(QString()).trimmed();
        listed.append({proxy, name.isEmpty() ? admin.email : name, labels.branchAdminRole, admin.profileImageUrl});
    }
    QList<LeavePickedEmployee> kept;
    kept.reserve(listed.size());
    QSet<QString> seen;
    for (LeavePickedEmployee &entry : listed) {
        // Only the comparison uses the trimmed id; a kept employee entry retains the id as it
        // came, while " 7" and "7" still count as one person.
        const QString id = entry.id.trimmed();
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        kept.append(std::move(entry));
    }
    return kept;
}

bool leaveDirectoryMatches(const LeavePickedEmployee &entry, const QString &query)
{
    return leaveDirectoryMatchesLowered(entry.name.toLower(), entry.roleLabel.toLower(), query.trimmed().toLower());
}

bool leaveDirectoryMatchesLowered(QStringView name, QStringView roleLabel, QStringView needle)
{
    // The search is case-sensitive, so a capital letter left in the needle would miss the lowered
    // texts.
    return needle.isEmpty() || name.contains(needle) || roleLabel.contains(needle);
}

} // namespace corvantile
