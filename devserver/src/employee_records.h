#pragma once

#include "database.h"

#include <optional>
#include <string>

namespace devserver {

class RequestBody;
class RequestContext;

namespace employees {

// The organisation's work times and weekdays for an organisation id (defaults when it has none).
struct OrgSchedule
{
    std::string workStartTime = "09:00";
    std::string workEndTime = "17:00";
    Json workingWeekdays = Json::array({7, 1, 2, 3, 4});
};
OrgSchedule orgSchedule(Database &db, const Json &orgId);

// Employee rows as the client reads them. `row` is a full employees row.
Json listRowJson(Database &db, const Json &row);
// The same with the organisation's schedule already read (a page of rows of one organisation).
Json listRowJson(const Json &row, const OrgSchedule &org);
Json detailJson(Database &db, const Json &row);
Json loadDetail(Database &db, const std::string &employeeId);

// Writes the employee fields present in `fields` (the keys of the create, update and bulk-apply bodies) to the
// row `employeeId`; 422 on a malformed value. Keys it does not know are left alone.
void applyFields(Database &db, const std::string &employeeId, const RequestBody &fields);

// 409 when another employee already uses the number.
void requireFreeEmployeeNumber(Database &db, const std::string &number, const std::string &exceptEmployeeId = {});

// "yyyy-MM-ddTHH:mm:ss[.fff]" with "Z" or an offset, as UTC "...sss.mmmZ"; nothing when it does not read.
std::optional<std::string> normalizedInstant(const std::string &text);
// The calendar day `days` after `date` ("yyyy-MM-dd").
std::string addDays(const std::string &date, int days);

// 422 unless the value is a list of weekday numbers 1..7.
Json weekdayList(const Json &value, const std::string &key);

} // namespace employees
} // namespace devserver
