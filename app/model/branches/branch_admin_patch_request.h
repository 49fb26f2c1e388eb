#pragma once

#include "core/json_reader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

// The named changes of PATCH /branch-admins/{id}; each key goes out only when given (an empty object is valid).
struct BranchAdminPatchRequest
{
    std::optional<QString> email;
    std::optional<QString> password; // exactly as typed, and only when not empty
    std::optional<QStringList> branchIds;
    std::optional<QString> salaryType;
    std::optional<double> salary;
    // Sent as it is (see BranchAdminCreateRequest::firstSalaryPayoutAt).
    std::optional<QString> firstSalaryPayoutAt;
    std::optional<QString> fullName;
    std::optional<QString> phone;
    std::optional<bool> isActive;

    [[nodiscard]] json::Json toJson() const;
    // Each id trimmed, the empty ones dropped.
    [[nodiscard]] static QStringList cleanBranchIds(const QStringList &ids);
};

} // namespace corvantile
