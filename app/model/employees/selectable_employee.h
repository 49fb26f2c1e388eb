#pragma once

#include "model/employees/employee_list_row.h"

#include <QString>

#include <optional>

namespace corvantile {

// One employee of a branch that a manager can tick in a picker.
struct SelectableEmployee
{
    QString id;
    QString userId;
    QString fullName;
    QString jobTitle;
    QString initials;
    bool isActive = false;
    std::optional<QString> profileImageUrl;
    // The name lower-cased once, for the search.
    QString searchKey;

    // An empty stored image path gives none.
    [[nodiscard]] static SelectableEmployee fromRow(const EmployeeListRow &row);
    friend bool operator==(const SelectableEmployee &, const SelectableEmployee &) = default;
};

} // namespace corvantile
