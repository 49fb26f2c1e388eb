#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee of the branch roster with work times and presence on the work date.
struct BranchEmployeeRosterItem
{
    QString employeeId;
    QString fullName;
    QString jobTitle;
    std::optional<QString> profileImageUrl;
    bool isActive = true;
    bool faceEncodingSaved = false;
    QString effectiveWorkStartTime = u"09:00"_s;
    QString effectiveWorkEndTime = u"17:00"_s;
    QString presence;
    QString timeLabel;

    // The two flags must be booleans (or null/missing): a text "false" fails the answer.
    [[nodiscard]] static BranchEmployeeRosterItem fromApi(const json::Json &obj);
};

// One page of the roster.
struct BranchEmployeesRosterResult
{
    int pages = 0;
    QList<BranchEmployeeRosterItem> items;

    [[nodiscard]] static BranchEmployeesRosterResult fromApi(const json::Json &obj);
};

} // namespace corvantile
