#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee on the server's board of today's arrivals and departures.
struct DailyAttendanceBoardEmployee
{
    QString employeeId;
    QString fullName;
    QString jobTitle;
    std::optional<QString> profileImageUrl;
    QString arrivalPresence;
    QString arrivalTimeLabel;
    std::optional<int> arrivalLateMinutes;
    // Also "delegate_present".
    QString departurePresence;
    QString departureTimeLabel;
    std::optional<int> departureLateMinutes;
    QString effectiveWorkStartTime = u"09:00"_s;
    QString effectiveWorkEndTime = u"17:00"_s;
    // A delegate is not asked to check out.
    bool isDelegate = false;

    [[nodiscard]] static DailyAttendanceBoardEmployee fromApi(const json::Json &obj);
};

struct BranchDailyAttendanceBoardResult
{
    QString workDate;
    QList<DailyAttendanceBoardEmployee> items;

    [[nodiscard]] static BranchDailyAttendanceBoardResult fromApi(const json::Json &obj);
};

} // namespace corvantile
