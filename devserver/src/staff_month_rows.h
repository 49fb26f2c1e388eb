#pragma once

#include "database.h"
#include "employee_day.h"

#include <map>
#include <set>
#include <string>

namespace devserver {

// One employee's rows of a month, as the month rankings count them.
struct EmployeeMonthRows
{
    // Approved whole-day leave dates up to the last counted day.
    std::set<std::string> leaveDays;
    // By work date up to the last counted day.
    std::map<std::string, DayPunches> punchesByDay;
    // {status, due_date, reward_points} of the tasks due within a day of the month (UTC), to be sorted by their
    // organisation date.
    Json tasks = Json::array();
    // {status, expires_at} of the instant-fingerprint requests of the month's work dates.
    Json instantRequests = Json::array();
};

// The month's rows of every employee of a branch staff, keyed by employee id: one grouped query per kind.
// An employee without rows has none in the map.
std::map<std::string, EmployeeMonthRows> staffMonthRows(Database &db, const std::string &branchId,
    const std::string &start, const std::string &lastCounted, const std::string &end);

} // namespace devserver
