#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// One identity-document image of the employee form: a picked file not yet uploaded, or a stored one.
struct EmployeeIdDocSlot
{
    std::optional<QString> localPath;
    std::optional<QString> storedUrl;

    [[nodiscard]] bool isLocal() const { return localPath && !localPath->trimmed().isEmpty(); }

    friend bool operator==(const EmployeeIdDocSlot &, const EmployeeIdDocSlot &) = default;
};

} // namespace corvantile
