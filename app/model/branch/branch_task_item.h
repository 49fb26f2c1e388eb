#pragma once

#include "core/civil_date.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One task of the branch task board, made when its page arrives: the assignee named and pictured from the lookups
// of that load, and the effective status of that moment.
struct BranchTaskItem
{
    QString id;
    QString employeeId; // empty without an assignee
    QString title;
    QString assigneeName = u"—"_s;
    std::optional<QString> assigneeImageUrl;
    QString dueLabel;
    QDateTime dueAt;
    // dueAt's date on the organisation's calendar, kept so that the period filters compare days only.
    CivilDate dueDay;
    QString status = u"pending"_s;
    bool completedLate = false;
    std::optional<QString> recurringSeriesId;
    std::optional<qint64> recurringSeriesCount;

    friend bool operator==(const BranchTaskItem &, const BranchTaskItem &) = default;

    [[nodiscard]] bool isPartOfRecurringSeries() const;
};

} // namespace corvantile
