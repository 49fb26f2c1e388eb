#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// One change a branch administrator made, with the record's values before and after it.
struct BranchAdminActionLogRow
{
    QString id;
    QDateTime createdAt; // UTC; missing or unreadable gives the time of parsing
    QString actorEmail;
    std::optional<QString> actorName;
    QString action;
    QString entityType;
    QString entityId;
    std::optional<QString> entityLabel;
    std::optional<QString> employeeNumber;
    std::optional<QString> employeeName;
    std::optional<json::Json> before; // an object, or none
    std::optional<json::Json> after;

    friend bool operator==(const BranchAdminActionLogRow &, const BranchAdminActionLogRow &) = default;

    [[nodiscard]] static BranchAdminActionLogRow fromApi(const json::Json &obj);
};

} // namespace corvantile
