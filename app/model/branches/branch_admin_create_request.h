#pragma once

#include "core/json_reader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The new branch-administrator form as the server takes it (POST /branch-admins).
struct BranchAdminCreateRequest
{
    QString email;
    QString password; // sent exactly as typed
    QStringList branchIds;
    QString salaryType = u"monthly"_s;
    double salary = 0;
    QString fullName;
    // Sent as it is: a picked day as the zone-less text of its local midnight, else the text the server sent.
    std::optional<QString> firstSalaryPayoutAt;
    std::optional<QString> phone; // an empty phone is sent as an empty text

    [[nodiscard]] json::Json toJson() const;
};

} // namespace corvantile
