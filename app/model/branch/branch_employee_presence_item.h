#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>

namespace corvantile {

// Presence code ("present", "late", "absent", "no_face", "vacation", "suspended") and time of one employee.
struct BranchEmployeePresenceItem
{
    QString employeeId;
    QString presence;
    QString timeLabel;

    [[nodiscard]] static BranchEmployeePresenceItem fromApi(const json::Json &obj);
};

struct BranchEmployeesPresenceResult
{
    QList<BranchEmployeePresenceItem> items;

    [[nodiscard]] static BranchEmployeesPresenceResult fromApi(const json::Json &obj);
};

} // namespace corvantile
