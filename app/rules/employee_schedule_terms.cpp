/*
 * Decides which parts of an employee's schedule differ from the organisation's defaults and so
 * have to be sent as the employee's own.
 */
#include "rules/employee_schedule_terms.h"

#include "rules/attendance_workdays_helper.h"
#include "rules/work_time_hhmm.h"

namespace corvantile {

bool EmployeeScheduleTerms::matchesOrganizationWorkTimes() const
{
    if (!orgWorkTimesLoaded || !orgDefaultWorkStart || !orgDefaultWorkEnd)
        return false;
    // The comparison is between texts, so an organisation value written "9:00" would not equal
    // "09:00" even though both name the same time.
    return hhmmFromTimeOfDay(workStart) == *orgDefaultWorkStart && hhmmFromTimeOfDay(workEnd) == *orgDefaultWorkEnd;
}

bool EmployeeScheduleTerms::shouldOmitWorkTimes() const
{
    return flexibleWorkHours || matchesOrganizationWorkTimes() || (isDelegate && !hasOwnWorkTimes);
}

bool EmployeeScheduleTerms::matchesOrgWorkingWeekdays() const
{
    return sameWeekdaySets(enabledWeekdays, orgWorkingWeekdays.value_or(QList<int> {7, 1, 2, 3, 4}));
}

std::optional<QList<int>> EmployeeScheduleTerms::workingWeekdaysForApi() const
{
    if (matchesOrgWorkingWeekdays())
        return std::nullopt;
    return enabledWeekdays;
}

} // namespace corvantile
