#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The employee whose task history a page shows.
struct TaskHistoryEmployeeData
{
    QString displayName;
    QString jobTitle;
    int openTasks = 0;
    QString employeeId;
    std::optional<QString> branchId;
    std::optional<QString> profileImagePath;

    bool operator==(const TaskHistoryEmployeeData &) const = default;
};

} // namespace corvantile
