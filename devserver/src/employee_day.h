#pragma once

#include "database.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The organisation wall clock of a stored UTC instant ("...T06:30:00.000Z"): its date and minutes of the day.
struct OrgWall
{
    std::string date;
    int minutes = 0;
};
std::optional<OrgWall> orgWallOf(const std::string &isoUtc);
// "HH:mm" of minutes of the day, and back (fallback when the text is no time).
std::string hhmm(int minutesOfDay);
int minutesOf(const std::string &time, int fallback);
// A "yyyy-MM-dd" moved by whole days.
std::string addDays(const std::string &date, int days);
// "yyyy-MM-01" of the month before the one of a "yyyy-MM-dd".
std::string firstOfPreviousMonth(const std::string &date);
int daysInMonth(int year, int month);

// The working times that count for one employee: the own ones, or the organisation's defaults.
struct WorkTimes
{
    std::string start = "09:00";
    std::string end = "17:00";
    int allowedLateMinutes = 0;
    std::vector<int> weekdays {7, 1, 2, 3, 4};

    [[nodiscard]] bool worksOn(const std::string &date) const;
};
WorkTimes effectiveWorkTimes(Database &db, const Json &employee);
// The same in two steps, for callers that read the organisation's defaults once for many employees.
WorkTimes organizationWorkTimes(Database &db, const Json &orgId);
WorkTimes employeeWorkTimes(WorkTimes organization, const Json &employee);

// What happened on one employee's day, computed from the attendance rows and the approved leaves.
struct EmployeeDay
{
    // present, late, absent, vacation or suspended
    std::string presence = "absent";
    std::string arrivalLabel;
    std::string departureLabel;
    std::optional<int> lateMinutes;
    bool checkedIn = false;
    bool checkedOut = false;
    // Active, scheduled to work that day and not on leave.
    bool expected = false;
    double workedHours = 0;
};
EmployeeDay employeeDay(Database &db, const Json &employee, const WorkTimes &times, const std::string &date);
// The punches of one day that count: the first check-in and the last check-out, fed in time order.
struct DayPunches
{
    std::optional<OrgWall> in;
    std::optional<OrgWall> out;

    void add(std::string_view attendanceType, const std::string &timestamp);
};
// The same from facts already read: whether the day is a leave day, and its punches ("attendance_type",
// "timestamp") in time order.
EmployeeDay employeeDayOf(
    const Json &employee, const WorkTimes &times, const std::string &date, bool onLeave, const Json &punches);
EmployeeDay employeeDayOf(
    const Json &employee, const WorkTimes &times, const std::string &date, bool onLeave, const DayPunches &punches);

bool onApprovedLeave(Database &db, const std::string &employeeId, const std::string &date);
// Approved whole-day leave dates of an employee within [from, to], in order.
std::vector<std::string> approvedLeaveDates(
    Database &db, const std::string &employeeId, const std::string &from, const std::string &to);
// The same for every employee of a branch staff at once, keyed by employee id (those without leave left out).
std::map<std::string, std::set<std::string>> staffApprovedLeaveDates(
    Database &db, const std::string &branchId, const std::string &from, const std::string &to);

// The branch's employees (not the proxy rows of branch administrators), by name.
Json branchStaff(Database &db, const std::string &branchId);

} // namespace devserver
