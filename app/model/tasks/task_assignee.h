#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// One person a task can be given to: an employee of the branch, or a branch administrator through the employee
// record that stands for him.
struct TaskAssignee
{
    QString id;
    QString name;
    QString subtitle;
    QString initials;
    bool isActive = true;
    std::optional<QString> profileImageUrl;
    bool isDelegate = false;

    friend bool operator==(const TaskAssignee &, const TaskAssignee &) = default;
};

// Avatar initials: first letters of the first and last word, or the first two letters of a single word, upper-cased;
// "?" for a blank name.
[[nodiscard]] QString initialsFromName(const QString &name);

} // namespace corvantile
