#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace corvantile {

// One person of the leave directory. For a branch administrator the id is that of his proxy employee record.
struct LeavePickedEmployee
{
    QString id;
    QString name;
    // The line under the name: the job title, or the default employee or branch administrator label.
    QString roleLabel;
    // As the server gives it (relative or absolute); none when missing or empty.
    std::optional<QString> profileImageUrl;

    friend bool operator==(const LeavePickedEmployee &, const LeavePickedEmployee &) = default;
};

// What the multi-choice leave picker closes with: the ticked people in directory order, and whether the row for
// every employee of the branch was ticked (the list is then empty).
struct LeaveEmployeesPickResult
{
    QList<LeavePickedEmployee> employees;
    bool allBranchEmployees = false;

    friend bool operator==(const LeaveEmployeesPickResult &, const LeaveEmployeesPickResult &) = default;
};

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::LeavePickedEmployee)
Q_DECLARE_METATYPE(corvantile::LeaveEmployeesPickResult)
