#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// One employee the daily tasks summary can be narrowed to.
struct DailyTasksEmployeeOption
{
    QString id;
    // Trimmed; "—" when blank.
    QString name;
    // Trimmed; "—" when blank.
    QString jobTitle;
    // The stored path as received.
    std::optional<QString> profileImageUrl;

    friend bool operator==(const DailyTasksEmployeeOption &, const DailyTasksEmployeeOption &) = default;
};

} // namespace corvantile
