#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The employee whose task history a page shows.
struct TaskHistoryEmployeeData
{
    QString displayName;
    QString jobTitle;
    int openTasks = 0;
    QString employeeId;
    std::optional<QString> branchId;
    std::optional<QString> profileImagePath;

    // The record of the log opened without an employee: "—" as name and job title, nothing else.
    [[nodiscard]] static TaskHistoryEmployeeData placeholder()
    {
        return {u"—"_s, u"—"_s, 0, {}, std::nullopt, std::nullopt};
    }

    // The log can load real tasks: the trimmed employee id is not empty.
    [[nodiscard]] bool hasEmployeeApiContext() const { return !employeeId.trimmed().isEmpty(); }

    bool operator==(const TaskHistoryEmployeeData &) const = default;
};

} // namespace corvantile

// The task log is pushed with its employee as the page argument.
Q_DECLARE_METATYPE(corvantile::TaskHistoryEmployeeData)
