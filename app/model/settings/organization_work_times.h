#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// Working hours of one weekday (1 = Monday .. 7 = Sunday).
struct DailyWorkTimeSlot
{
    int weekday = 0;
    QString workStartTime = u"09:00"_s;
    QString workEndTime = u"17:00"_s;

    // "weekday" is required and must be a number.
    [[nodiscard]] static DailyWorkTimeSlot fromApi(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
};

// The organisation's default working week.
struct OrganizationWorkTimes
{
    QString defaultWorkStartTime = u"09:00"_s;
    QString defaultWorkEndTime = u"17:00"_s;
    // Sunday to Thursday unless the server names a non-empty list.
    QList<int> workingWeekdays {7, 1, 2, 3, 4};
    // Sorted by weekday.
    QList<DailyWorkTimeSlot> dailyWorkTimes;

    [[nodiscard]] static OrganizationWorkTimes fromApi(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
};

// The value of one reward point in Iraqi dinars; none unless the server sent a number.
struct OrganizationRewardPoints
{
    std::optional<double> rewardPointIqdValue;

    [[nodiscard]] static OrganizationRewardPoints fromApi(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
};

} // namespace corvantile
