/*
 * Works out an employee's day (presence, lateness, hours) and whole-day leave dates from stored
 * attendance, leave and working-time rows. Working times are layered: built-in defaults, then the
 * organisation's values, then the employee's own. employeeDay gathers the facts from the database
 * and hands them to employeeDayOf, which does no database access, so callers that read many
 * employees at once can feed it directly. Dates and times travel as zero-padded text, so comparing
 * strings also compares them in time, and punches must arrive in time order.
 */
#include "employee_day.h"

#include "wire.h"

#include <chrono>
#include <cstdio>
#include <set>

namespace devserver {

namespace {

using namespace std::chrono;

std::optional<year_month_day> parseDate(const std::string &text)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    // The shape check comes first because sscanf alone would accept trailing text or missing
    // zeros.
    if (!wire::isDate(text) || std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3)
        return std::nullopt;
    return year_month_day {year {y}, month {m}, day {d}};
}

std::string formatDate(const year_month_day &date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

std::vector<int> weekdaysOf(const Json &row, const char *column)
{
    std::vector<int> days;
    if (!row.contains(column) || !row[column].is_string())
        return days;
    // Exceptions are switched off, so malformed JSON yields a discarded value that fails the array
    // test and gives an empty list. Callers take an empty list as "keep the inherited weekdays".
    const Json list = Json::parse(row[column].get<std::string>(), nullptr, false);
    if (!list.is_array())
        return days;
    for (const Json &day : list) {
        if (day.is_number_integer())
            days.push_back(day.get<int>());
    }
    return days;
}

// Missing, null, non-string and empty columns all count as unset and give the fallback.
std::string textOr(const Json &row, const char *column, const std::string &fallback)
{
    return row.contains(column) && row[column].is_string() && !row[column].get<std::string>().empty()
        ? row[column].get<std::string>()
        : fallback;
}

} // namespace

std::optional<OrgWall> orgWallOf(const std::string &isoUtc)
{
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    // Only the part up to the minutes is read; seconds, fractions and the zone suffix are ignored.
    if (std::sscanf(isoUtc.c_str(), "%4d-%2u-%2uT%2d:%2d", &y, &mo, &d, &h, &mi) != 5)
        return std::nullopt;
    const year_month_day date {year {y}, month {mo}, day {d}};
    if (!date.ok())
        return std::nullopt;
    // The offset is added before the day is cut off, because it can move the instant to another
    // date. With an offset of three hours, 22:30 UTC becomes 01:30 on the next date, stored as 90
    // minutes.
    const auto local = sys_days {date} + hours {h} + minutes {mi} + wire::kOrgUtcOffset;
    const auto dayPoint = floor<days>(local);
    return OrgWall {
        formatDate(year_month_day {dayPoint}), static_cast<int>(duration_cast<minutes>(local - dayPoint).count())};
}

std::string hhmm(int minutesOfDay)
{
    char buffer[16];
    // The hour wraps at 24, so 1500 minutes gives "01:00".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", (minutesOfDay / 60) % 24, minutesOfDay % 60);
    return buffer;
}

int minutesOf(const std::string &time, int fallback)
{
    if (!wire::isTimeOfDay(time))
        return fallback;
    // Only hours and minutes count: "10:30:00" gives 630, the same as "10:30".
    return std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
}

// Goes through a day count, so month and year ends carry over: "2024-02-28" plus 2 gives
// "2024-03-01". Text that is no date comes back unchanged, so a loop stepping with this needs its
// own bound.
std::string addDays(const std::string &date, int count)
{
    const auto parsed = parseDate(date);
    if (!parsed)
        return date;
    return formatDate(year_month_day {sys_days {*parsed} + days {count}});
}

std::string firstOfPreviousMonth(const std::string &date)
{
    int year = std::stoi(date.substr(0, 4));
    int month = std::stoi(date.substr(5, 2)) - 1;
    // January steps back into the previous year: "2024-01-15" gives "2023-12-01".
    if (month == 0) {
        month = 12;
        --year;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-01", year, month);
    return buffer;
}

int daysInMonth(int y, int m)
{
    // The qualified name is needed because the variable being declared hides the library's last
    // inside its own initialiser.
    const year_month_day_last last {year {y} / month {static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool WorkTimes::worksOn(const std::string &date) const
{
    const int weekday = wire::weekdayOf(date);
    for (const int day : weekdays) {
        if (day == weekday)
            return true;
    }
    return false;
}

WorkTimes effectiveWorkTimes(Database &db, const Json &employee)
{
    return employeeWorkTimes(organizationWorkTimes(db, employee["org_id"]), employee);
}

WorkTimes organizationWorkTimes(Database &db, const Json &orgId)
{
    // Starts from the built-in defaults, which stay wherever the organisation row or a column is
    // missing. The late allowance is not read here; employeeWorkTimes sets it.
    WorkTimes times;
    const auto org = db.queryOne("SELECT work_start_time, work_end_time, working_weekdays FROM organizations "
                                 "WHERE id = ?",
        {orgId});
    if (org) {
        times.start = textOr(*org, "work_start_time", times.start);
        times.end = textOr(*org, "work_end_time", times.end);
        if (auto days = weekdaysOf(*org, "working_weekdays"); !days.empty())
            times.weekdays = std::move(days);
    }
    return times;
}

WorkTimes employeeWorkTimes(WorkTimes organization, const Json &employee)
{
    WorkTimes times = std::move(organization);
    // A missing flag means the organisation's times apply. With own times, a blank start, end or
    // weekday list still inherits the organisation's value.
    const bool ownTimes = employee.value("uses_organization_default_work_times", 1) == 0;
    if (ownTimes) {
        times.start = textOr(employee, "work_start_time", times.start);
        times.end = textOr(employee, "work_end_time", times.end);
    }
    if (auto days = weekdaysOf(employee, "working_weekdays"); ownTimes && !days.empty())
        times.weekdays = std::move(days);
    // The late allowance belongs to the employee whichever times apply, so it is read outside the
    // flag.
    if (employee.contains("allowed_late_minutes") && employee["allowed_late_minutes"].is_number_integer())
        times.allowedLateMinutes = employee["allowed_late_minutes"].get<int>();
    return times;
}

namespace {

// Whole-day leave: the periods managers granted, and approved daily requests. ?1 names the employees, either one
// id or the ids of a branch staff.
std::string leaveRangesOf(const std::string &employees)
{
    // Two ranges overlap when each starts no later than the other ends; ?2 is the first day asked
    // for and ?3 the last. UNION merges identical rows, as when an approved request has also been
    // stored as a granted period.
    return "SELECT employee_id, start_date, end_date FROM employee_leaves WHERE employee_id " + employees
        + " AND leave_kind <> 'timed' AND start_date <= ?3 AND end_date >= ?2 "
          "UNION SELECT employee_id, start_date, end_date FROM leave_requests WHERE employee_id "
        + employees
        + " AND status = 'approved' AND leave_kind = 'daily' AND start_date <= ?3 AND end_date >= ?2 "
          "ORDER BY start_date";
}

const std::string kLeaveRanges = leaveRangesOf("= ?1");
const std::string kStaffLeaveRanges
    = leaveRangesOf("IN (SELECT id FROM employees WHERE branch_id = ?1 AND is_branch_admin_proxy = 0)");

// The days of one leave range that fall within [from, to].
void addLeaveDays(std::set<std::string> &days, const Json &range, const std::string &from, const std::string &to)
{
    // The range is clipped first: 28 March to 2 April asked for April gives only 1 and 2 April.
    std::string day = std::max(range["start_date"].get<std::string>(), from);
    const std::string last = std::min(range["end_date"].get<std::string>(), to);
    // The guard ends the loop even if addDays returns its input unchanged, and caps one range at
    // 400 days.
    for (int guard = 0; day <= last && guard < 400; ++guard, day = addDays(day, 1))
        days.insert(day);
}

} // namespace

bool onApprovedLeave(Database &db, const std::string &employeeId, const std::string &date)
{
    return !db.query(kLeaveRanges, {employeeId, date, date}).empty();
}

std::vector<std::string> approvedLeaveDates(
    Database &db, const std::string &employeeId, const std::string &from, const std::string &to)
{
    // The set merges days covered by several ranges and keeps them in date order.
    std::set<std::string> days;
    for (const Json &row : db.query(kLeaveRanges, {employeeId, from, to}))
        addLeaveDays(days, row, from, to);
    return {days.begin(), days.end()};
}

std::map<std::string, std::set<std::string>> staffApprovedLeaveDates(
    Database &db, const std::string &branchId, const std::string &from, const std::string &to)
{
    std::map<std::string, std::set<std::string>> byEmployee;
    for (const Json &row : db.query(kStaffLeaveRanges, {branchId, from, to}))
        addLeaveDays(byEmployee[row["employee_id"].get<std::string>()], row, from, to);
    return byEmployee;
}

EmployeeDay employeeDay(Database &db, const Json &employee, const WorkTimes &times, const std::string &date)
{
    const std::string id = employee["id"].get<std::string>();
    // Suspension and leave are settled before attendance is read, in the same precedence that
    // employeeDayOf applies.
    if (employee.value("is_active", 1) == 0)
        return employeeDayOf(employee, times, date, false, Json::array());
    if (onApprovedLeave(db, id, date))
        return employeeDayOf(employee, times, date, true, Json::array());
    return employeeDayOf(employee, times, date, false,
        db.query("SELECT attendance_type, timestamp FROM attendance WHERE employee_id = ? AND work_date = ? "
                 "ORDER BY timestamp",
            {id, date}));
}

void DayPunches::add(std::string_view attendanceType, const std::string &timestamp)
{
    const auto wall = orgWallOf(timestamp);
    if (!wall)
        return;
    // Punches at 08:00 in, 12:00 out, 13:00 in and 17:00 out leave 08:00 and 17:00, so the break
    // counts as worked time.
    if (attendanceType == "check_in" && !in)
        in = wall;
    else if (attendanceType == "check_out")
        out = wall;
}

EmployeeDay employeeDayOf(
    const Json &employee, const WorkTimes &times, const std::string &date, bool onLeave, const Json &punches)
{
    DayPunches day;
    for (const Json &row : punches)
        day.add(row["attendance_type"].get_ref<const std::string &>(), row["timestamp"].get<std::string>());
    return employeeDayOf(employee, times, date, onLeave, day);
}

EmployeeDay employeeDayOf(
    const Json &employee, const WorkTimes &times, const std::string &date, bool onLeave, const DayPunches &punches)
{
    EmployeeDay result;
    if (employee.value("is_active", 1) == 0) {
        result.presence = "suspended";
        return result;
    }
    if (onLeave) {
        result.presence = "vacation";
        return result;
    }
    // Set before the check-in test, so an absent employee still counts as expected. On a day off
    // the presence is also "absent", and only this flag tells the two apart.
    result.expected = times.worksOn(date);
    const std::optional<OrgWall> &in = punches.in;
    const std::optional<OrgWall> &out = punches.out;
    if (!in)
        return result;
    result.checkedIn = true;
    result.arrivalLabel = hhmm(in->minutes);
    const int late = in->minutes - minutesOf(times.start, 9 * 60);
    // The allowance decides whether someone is late but is not deducted. With a 09:00 start and 10
    // minutes allowed, 09:10 is present and 09:11 is late by 11.
    if (late > times.allowedLateMinutes) {
        result.presence = "late";
        result.lateMinutes = late;
    } else {
        result.presence = "present";
    }
    if (out) {
        result.checkedOut = true;
        result.departureLabel = hhmm(out->minutes);
        // A check-out on another date counts as the next day: 22:00 to 06:00 is 1800 - 1320 = 480
        // minutes, or 8 hours.
        const int end = out->date == in->date ? out->minutes : out->minutes + 24 * 60;
        result.workedHours = std::max(0, end - in->minutes) / 60.0;
    }
    return result;
}

// Inactive employees are included; employeeDayOf reports them as suspended.
Json branchStaff(Database &db, const std::string &branchId)
{
    return db.query(
        "SELECT * FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 ORDER BY full_name", {branchId});
}

} // namespace devserver
