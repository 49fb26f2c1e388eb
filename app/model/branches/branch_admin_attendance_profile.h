#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Whether attendance applies to a branch administrator, and the work times of his proxy employee.
struct BranchAdminAttendanceProfile
{
    QString effectiveWorkEndTime = u"17:00"_s;
    QString effectiveWorkStartTime = u"09:00"_s;
    bool enabled = false;
    bool faceRegistered = false;
    std::optional<QString> proxyEmployeeId;
    std::optional<QString> workEndTime;
    std::optional<QString> workStartTime;

    [[nodiscard]] static BranchAdminAttendanceProfile fromApi(const json::Json &obj);
};

} // namespace corvantile
