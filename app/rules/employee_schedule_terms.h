#pragma once

#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace corvantile {

// What the employee form holds of the work schedule, against the organisation's defaults. Times and days equal to
// the organisation's are not stored on the employee.
struct EmployeeScheduleTerms
{
    QTime workStart {10, 0};
    QTime workEnd {16, 0};
    bool flexibleWorkHours = false;
    bool isDelegate = false;
    bool hasOwnWorkTimes = false;
    // ISO weekdays switched on, ascending.
    QList<int> enabledWeekdays;
    bool orgWorkTimesLoaded = false;
    std::optional<QString> orgDefaultWorkStart;
    std::optional<QString> orgDefaultWorkEnd;
    std::optional<QList<int>> orgWorkingWeekdays;

    // "HH:mm" of both times equals the organisation's texts; false until those were loaded.
    [[nodiscard]] bool matchesOrganizationWorkTimes() const;
    // Flexible hours, the organisation's times, or a delegate without own times.
    [[nodiscard]] bool shouldOmitWorkTimes() const;
    // The days equal, as a set, the organisation's (Sunday to Thursday when those are unknown).
    [[nodiscard]] bool matchesOrgWorkingWeekdays() const;
    // None only for the organisation's days: changed days are sent whatever the times.
    [[nodiscard]] std::optional<QList<int>> workingWeekdaysForApi() const;
};

} // namespace corvantile
