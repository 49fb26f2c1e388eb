#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

// Whether tasks may be given to a branch administrator, through his proxy employee.
struct BranchAdminTasksProfile
{
    bool enabled = false;
    std::optional<QString> proxyEmployeeId;

    [[nodiscard]] static BranchAdminTasksProfile fromApi(const json::Json &obj);
};

} // namespace corvantile
