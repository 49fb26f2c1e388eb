// Figures of the branch workspace, computed from the server's own attendance, task, leave and
// instant-fingerprint rows: dashboard, month rankings, presence, roster, daily board and leave dates.

#include "api_error.h"
#include "employee_day.h"
#include "like_pattern.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "staff_month_rows.h"
#include "wire.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

namespace devserver {

namespace {

// The answer is yyyy-MM-dd text, and callers depend on that layout: they compare it with < and >
// as plain text, and salariesSummary cuts year, month and day out at offsets 0, 5 and 8.
// DateQuery::Absent::today gives a request without work_date a day to work on, so the result can
// be dereferenced.
std::string workDateOf(const RequestContext &ctx)
{
    return *ctx.queryDate("work_date", {"work_date must be yyyy-MM-dd", DateQuery::Absent::today, true});
}

// The manager check comes before the branch lookup, and both come before the staff query. Handlers
// call this first, so a refused request has read no employee rows. Parameter 1 is the branch
// segment captured by the route pattern.
Json staffOf(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    return branchStaff(ctx.db, branch["id"].get<std::string>());
}

// A missing column, an SQL NULL and a value that is not text end up the same: the key stays in the
// answer with null. contains() has to run first, because operator[] on a const Json must not be
// given an absent key.
Json optionalText(const Json &row, const char *column)
{
    return row.contains(column) && row[column].is_string() ? row[column] : Json(nullptr);
}

// The day's figures by the rule of the daily attendance board, over the employees whose working day it is (none on
// a day off): whoever came (on time or late) or is on leave counts as attending, the others as absent; the
// suspended are not counted. The percentage is rounded half up.
void dashboardSummary(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string date = workDateOf(ctx);
    int counted = 0;
    int attending = 0;
    int absent = 0;
    Json lateNames = Json::array();
    for (const Json &employee : staff) {
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        const EmployeeDay day = employeeDay(ctx.db, employee, times, date);
        // Leaving before the counters keeps counted equal to attending plus absent, so the
        // percentage and the headcount describe the same people.
        if (day.presence == "suspended" || !times.worksOn(date))
            continue;
        ++counted;
        // Whatever is not "absent" falls to the attending side, which is how leave and lateness
        // get there. A new presence value would be counted as attending too unless it is skipped
        // above.
        if (day.presence == "absent")
            ++absent;
        else
            ++attending;
        if (day.presence == "late")
            lateNames.push_back(employee["full_name"]);
    }
    // Adding half the divisor before the integer division rounds half up: 1 of 8 gives (200 + 8) /
    // 16 = 13 for 12.5, and 2 of 3 gives (400 + 3) / 6 = 67. With nobody counted the answer is 0,
    // which also avoids dividing by zero.
    const int percent = counted == 0 ? 0 : (attending * 200 + counted) / (2 * counted);
    ctx.send(
        {{"work_date", date}, {"active_headcount", counted}, {"absent_count", absent}, {"attendance_percent", percent},
            {"late_count", lateNames.size()}, {"late_names", lateNames}, {"accounted_active", counted}});
}

// Counts the active, monthly paid staff whose pay day falls on the requested date. The pay day is
// derived again from the start date on each call, with created_at standing in where first_work_day
// is not text.
void salariesSummary(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string date = workDateOf(ctx);
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    const int dayOfMonth = std::stoi(date.substr(8, 2));
    int due = 0;
    for (const Json &employee : staff) {
        if (employee.value("is_active", 1) == 0 || employee["salary_type"] != "monthly")
            continue;
        // A monthly salary falls due on the day of the month the employee started.
        std::string start = employee["first_work_day"].is_string() ? employee["first_work_day"].get<std::string>()
                                                                   : employee["created_at"].get<std::string>();
        // A text that orgWallOf can read is replaced by its date on the organisation's clock,
        // since a moment near midnight may belong to a neighbouring day there. Other text stays as
        // it is and is judged by the next check.
        if (auto wall = orgWallOf(start))
            start = wall->date;
        // isDate protects the std::stoi below from text that is no date. Someone who starts later
        // than the requested date is not due yet; a start on that very date passes.
        if (!wire::isDate(start.substr(0, 10)) || start.substr(0, 10) > date)
            continue;
        // Clamped to the length of the month: a start on the 31st is due on the 30th in a 30-day
        // month and on the 28th or 29th in February. Without it, such an employee would be skipped
        // in the shorter months.
        const int payDay = std::min(std::stoi(start.substr(8, 2)), daysInMonth(year, month));
        if (payDay == dayOfMonth)
            ++due;
    }
    ctx.send({{"due_today_monthly", due}});
}

void tasksSummary(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    const std::string date = workDateOf(ctx);
    // Read once before the loop, so that the tasks are judged against the same moment.
    const std::string now = ctx.server.clock.isoNow();
    const Json rows = ctx.db.query("SELECT status, due_date FROM tasks WHERE branch_id = ?", {branch["id"]});
    int openAll = 0;
    int openToday = 0;
    int overdueToday = 0;
    int completedToday = 0;
    for (const Json &row : rows) {
        const bool done = row["status"] == "completed";
        const std::string due = row["due_date"].get<std::string>();
        const auto wall = orgWallOf(due);
        const bool today = wall && wall->date == date;
        // Counted before the day filter: open_all covers open tasks of whatever due date, even one
        // orgWallOf cannot read, while the three other counters take just those due on the
        // requested day.
        if (!done)
            ++openAll;
        if (!today)
            continue;
        if (done) {
            ++completedToday;
            continue;
        }
        // The overdue ones of the day are among its open ones.
        ++openToday;
        // A task can be late before its status says so: one due at 15:00 and still open at 16:00
        // counts here. The times are compared as text, which follows time as long as due_date and
        // isoNow() share one layout.
        if (row["status"] == "overdue" || due < now)
            ++overdueToday;
    }
    ctx.send({{"work_date", date}, {"open_all", openAll}, {"open_today", openToday}, {"overdue_today", overdueToday},
        {"completed_today", completedToday}});
}

// Cuts the fraction off, unlike the rounding in dashboardSummary: 2 of 3 is 66 here and 67 there.
// An empty whole gives 0.
int percent(int part, int whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}

// The month being ranked: its first and last day, and the last day counted so far (today in the current month).
struct RankedMonth
{
    int year = 0;
    int month = 0;
    std::string start;
    std::string end;
    // Equals end for a past month. For a month still to come it lies before start, which leaves
    // days empty and the attendance figures at zero.
    std::string lastCounted;
    // Taken once per request, so that the whole staff is measured against the same moment when
    // tasks and requests are checked for being overdue or missed.
    std::string now;
    // The days counted so far, in order.
    std::vector<std::string> days;
};

// Year and month default to the organisation's current ones, each on its own: a request with just
// a month gets that month of this year.
RankedMonth rankedMonthOf(const RequestContext &ctx)
{
    const std::string today = ctx.server.clock.orgDate();
    RankedMonth m;
    m.year = ctx.queryInt("year", std::stoi(today.substr(0, 4)), 2000, 2100);
    m.month = ctx.queryInt("month", std::stoi(today.substr(5, 2)), 1, 12);
    char first[16];
    // The zero padding matters: the days are compared as text here and in monthAttendance, and
    // they serve as keys into punchesByDay.
    std::snprintf(first, sizeof first, "%04d-%02d-01", m.year, m.month);
    m.start = first;
    // The first day is already included, hence the minus one: 30 days in the month means adding
    // 29.
    m.end = addDays(m.start, daysInMonth(m.year, m.month) - 1);
    m.lastCounted = std::min(m.end, today);
    m.now = ctx.server.clock.isoNow();
    // On the 10th of the current month this gives ten days, today among them. The <= compares
    // yyyy-MM-dd texts, whose alphabetical order is also their calendar order.
    for (std::string day = m.start; day <= m.lastCounted; day = addDays(day, 1))
        m.days.push_back(day);
    return m;
}

struct MonthAttendance
{
    int workdays = 0;
    int present = 0;
    int late = 0;
    double hours = 0;
};

// Works from rows already loaded and sends no query, so ranking a large staff does not cost a
// query per employee and day. Each counted day is judged by employeeDayOf from the working times,
// the leave days and that day's punches.
MonthAttendance monthAttendance(
    const Json &employee, const WorkTimes &times, const EmployeeMonthRows &rows, const RankedMonth &m)
{
    // Stands in for a day without punches; such a day must still be judged, because it may be an
    // expected workday that was missed.
    const DayPunches none;
    MonthAttendance counted;
    // Days before the employee existed are nobody's workdays, as in the client's day list.
    const std::optional<OrgWall> created
        = employee["created_at"].is_string() ? orgWallOf(employee["created_at"].get<std::string>()) : std::nullopt;
    for (const std::string &day : m.days) {
        // The day of creation itself still counts. Without a readable created_at no day is
        // skipped.
        if (created && day < created->date)
            continue;
        const auto found = rows.punchesByDay.find(day);
        const EmployeeDay facts = employeeDayOf(employee, times, day, rows.leaveDays.count(day) > 0,
            found == rows.punchesByDay.end() ? none : found->second);
        if (facts.expected)
            ++counted.workdays;
        // Independent of expected: a check-in on a day off adds to present and hours but not to
        // workdays.
        if (facts.checkedIn) {
            ++counted.present;
            counted.hours += facts.workedHours;
        }
        if (facts.presence == "late")
            ++counted.late;
    }
    return counted;
}

struct MonthTasks
{
    // Holds done, overdue and also the tasks still open with time left, so done plus overdue can
    // be less than total.
    int total = 0;
    int done = 0;
    int overdue = 0;
    double points = 0;
};

// The employee's tasks due in the month; the reward points of the completed ones.
MonthTasks monthTasks(const EmployeeMonthRows &rows, const RankedMonth &m)
{
    MonthTasks counted;
    for (const Json &task : rows.tasks) {
        const auto wall = orgWallOf(task["due_date"].get<std::string>());
        // The upper limit is the end of the month, not lastCounted: in the current month a task
        // due next week is already in the total and lowers the completion rate until it is
        // completed.
        if (!wall || wall->date < m.start || wall->date > m.end)
            continue;
        ++counted.total;
        if (task["status"] == "completed") {
            ++counted.done;
            // A completed task without a number here still counts as done; it just brings no
            // points.
            if (task["reward_points"].is_number())
                counted.points += task["reward_points"].get<double>();
        } else if (task["status"] == "overdue" || task["due_date"].get<std::string>() < m.now) {
            ++counted.overdue;
        }
    }
    return counted;
}

struct MonthInstantFingerprints
{
    // Includes requests still waiting for an answer, which are neither done nor missed. With 4
    // requests, 2 completed and 1 expired, the compliance is 50 percent.
    int total = 0;
    int done = 0;
    int missed = 0;
};

// Applies no date filter of its own, unlike monthTasks, so the rows handed in must already be
// limited to the month; m serves just for the current time.
MonthInstantFingerprints monthInstantFingerprints(const EmployeeMonthRows &rows, const RankedMonth &m)
{
    MonthInstantFingerprints counted;
    for (const Json &request : rows.instantRequests) {
        ++counted.total;
        if (request["status"] == "completed")
            ++counted.done;
        else if (request["expires_at"].get<std::string>() < m.now)
            ++counted.missed;
    }
    return counted;
}

// The score's weights; a month without instant-fingerprint requests counts as full compliance.
constexpr double kAttendanceWeight = 0.5;
// The four weights add up to 1, which keeps the score on the same scale as the rates. Changing one
// means adjusting another.
constexpr double kOnTimeWeight = 0.2;
constexpr double kTaskWeight = 0.2;
constexpr double kComplianceWeight = 0.1;

// Rates of 91, 83, 66 and 100 give 45.5 + 16.6 + 13.2 + 10 = 85.3. Whole rates with these weights
// never need more than one decimal, so the rounding just clears floating-point residue; that lets
// equal results compare as equal when sorted.
double monthScore(int attendanceRate, int onTimeRate, int taskRate, int complianceRate)
{
    const double weighted = kAttendanceWeight * attendanceRate + kOnTimeWeight * onTimeRate + kTaskWeight * taskRate
        + kComplianceWeight * complianceRate;
    return std::round(weighted * 10) / 10;
}

struct Ranked
{
    Json row;
    // Repeats the score inside row so that sorting compares plain numbers without looking into the
    // JSON.
    double score = 0;
};

Ranked rankedEmployee(const Json &employee, const WorkTimes &times, const EmployeeMonthRows &rows, const RankedMonth &m)
{
    const std::string id = employee["id"].get<std::string>();
    const MonthAttendance attendance = monthAttendance(employee, times, rows, m);
    const MonthTasks tasks = monthTasks(rows, m);
    const MonthInstantFingerprints ifp = monthInstantFingerprints(rows, m);
    // Check-ins on days off count as present, so the difference can fall below zero: 20 workdays
    // and 21 days present give -1, reported as 0.
    const int absent = std::max(0, attendance.workdays - attendance.present);
    const int attendanceRate = percent(attendance.present, attendance.workdays);
    // Measured against the days attended, not the workdays: 20 present with 3 late is 85 percent.
    // Absence thus lowers the attendance rate alone, except that nobody present at all gives 0
    // here too.
    const int onTimeRate = percent(attendance.present - attendance.late, attendance.present);
    const int taskRate = percent(tasks.done, tasks.total);
    // The answer carries null where there was nothing to comply with, while the score below takes
    // 100 for the same case; otherwise employees without requests would lose 10 points.
    const Json compliance = ifp.total == 0 ? Json(nullptr) : Json(percent(ifp.done, ifp.total));
    const double score
        = monthScore(attendanceRate, onTimeRate, taskRate, ifp.total == 0 ? 100 : percent(ifp.done, ifp.total));
    // The rank of 0 is a placeholder: the place is known after sorting, when monthRankings
    // overwrites it.
    return {Json {{"rank", 0}, {"employee_id", id}, {"full_name", employee["full_name"]},
                {"profile_image_url", optionalText(employee, "profile_image_url")},
                {"job_title", optionalText(employee, "job_title")}, {"score", score}, {"points_total", tasks.points},
                {"attendance_rate_percent", attendanceRate}, {"on_time_rate_percent", onTimeRate},
                {"late_days", attendance.late}, {"absent_days", absent},
                {"work_hours", std::round(attendance.hours * 10) / 10}, {"tasks_completed", tasks.done},
                {"tasks_total", tasks.total}, {"tasks_overdue", tasks.overdue}, {"task_completion_percent", taskRate},
                {"ifp_total", ifp.total}, {"ifp_completed", ifp.done}, {"ifp_missed", ifp.missed},
                {"ifp_compliance_percent", compliance}},
        score};
}

// The organisation's default working times, read once for all the staff of one organisation.
const WorkTimes &organizationTimesOf(Database &db, std::map<std::string, WorkTimes> &read, const Json &orgId)
{
    const std::string id = orgId.get<std::string>();
    auto found = read.find(id);
    if (found == read.end())
        found = read.emplace(id, organizationWorkTimes(db, orgId)).first;
    // The reference points into the caller's map. std::map leaves its entries in place when others
    // are added, so it stays valid for as long as that map lives.
    return found->second;
}

void monthRankings(RequestContext &ctx)
{
    ctx.requireManager();
    const std::string branchId = ctx.requireBranch(ctx.param(1))["id"].get<std::string>();
    const Json staff = branchStaff(ctx.db, branchId);
    const RankedMonth m = rankedMonthOf(ctx);
    // One call loads the month for the whole branch, keyed by employee id. Attendance stops at
    // lastCounted, while tasks are counted up to m.end, hence the two limits.
    const std::map<std::string, EmployeeMonthRows> rows
        = staffMonthRows(ctx.db, branchId, m.start, m.lastCounted, m.end);
    // Employees without rows are ranked as well, with zero tasks and requests, and their workdays
    // count as absences.
    const EmployeeMonthRows none;
    std::map<std::string, WorkTimes> orgTimes;
    std::vector<Ranked> ranked;
    for (const Json &employee : staff) {
        const WorkTimes times = employeeWorkTimes(organizationTimesOf(ctx.db, orgTimes, employee["org_id"]), employee);
        const auto own = rows.find(employee["id"].get<std::string>());
        ranked.push_back(rankedEmployee(employee, times, own == rows.end() ? none : own->second, m));
    }
    // Equal scores keep the staff order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) { return a.score > b.score; });
    Json items = Json::array();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        // The rank is the plain position, so two employees with equal scores still get different,
        // consecutive ranks.
        ranked[i].row["rank"] = static_cast<int>(i + 1);
        items.push_back(std::move(ranked[i].row));
    }
    ctx.send({{"year", m.year}, {"month", m.month}, {"items", items}});
}

Json presenceOf(RequestContext &ctx, const Json &employee, const std::string &date)
{
    const EmployeeDay day = employeeDay(ctx.db, employee, effectiveWorkTimes(ctx.db, employee), date);
    return Json {{"employee_id", employee["id"]}, {"presence", day.presence}, {"time_label", day.arrivalLabel}};
}

// Nobody is left out for being suspended or having a day off, so this can list more people than
// dashboardSummary counts for the same date.
void employeesPresence(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string date = workDateOf(ctx);
    Json items = Json::array();
    for (const Json &employee : staff)
        items.push_back(presenceOf(ctx, employee, date));
    ctx.send({{"work_date", date}, {"items", items}});
}

void employeesRoster(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    const std::string date = workDateOf(ctx);
    const wire::PageRequest page = ctx.page(25, 100);
    const std::string search = trimmed(ctx.query("search").value_or(""));
    // The same condition and parameters serve the count and the page, so the total matches the
    // rows being paged. Just fixed text is joined into the SQL; the values go in as bound
    // parameters.
    std::string where = "branch_id = ? AND is_branch_admin_proxy = 0";
    SqlParams params {branch["id"]};
    if (!search.empty()) {
        where += " AND (full_name LIKE ? ESCAPE '\\' OR employee_number LIKE ? ESCAPE '\\')";
        // Added twice because the pattern fills two placeholders, one for the name and one for the
        // number. The backslash named in the ESCAPE clauses is the character that marks a literal
        // % or _ in such a pattern.
        params.emplace_back(containsPattern(search));
        params.emplace_back(containsPattern(search));
    }
    // COUNT(*) returns one row even when nothing matches, so value() has a row to read.
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM employees WHERE " + where, params)
                           .value()["n"]
                           .get<std::int64_t>();
    // The limit and offset go into a copy, after the filter's values, because the placeholders are
    // filled by position.
    SqlParams pageParams = params;
    pageParams.emplace_back(page.limit);
    pageParams.emplace_back(static_cast<long long>(page.offset()));
    const Json rows
        = ctx.db.query("SELECT * FROM employees WHERE " + where + " ORDER BY full_name LIMIT ? OFFSET ?", pageParams);
    Json items = Json::array();
    for (const Json &employee : rows) {
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        const EmployeeDay day = employeeDay(ctx.db, employee, times, date);
        items.push_back({{"employee_id", employee["id"]}, {"full_name", employee["full_name"]},
            {"job_title", optionalText(employee, "job_title")},
            {"profile_image_url", optionalText(employee, "profile_image_url")},
            {"is_active", wire::flag(employee, "is_active")},
            {"face_encoding_saved", wire::flag(employee, "face_encoding_saved")},
            {"effective_work_start_time", times.start}, {"effective_work_end_time", times.end},
            {"presence", day.presence}, {"time_label", day.arrivalLabel}});
    }
    Json answer = wire::pageJson(std::move(items), page, total);
    answer["work_date"] = date;
    // Under this server option the answer leaves without its pages key; the items and the other
    // keys are unchanged.
    if (ctx.server.options.rosterWithoutPages)
        answer.erase("pages");
    ctx.send(answer);
}

void dailyBoard(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    // The board is always for the organisation's current day; a work_date in the request is not
    // read.
    const std::string date = ctx.server.clock.orgDate();
    Json items = Json::array();
    for (const Json &employee : staff) {
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        const EmployeeDay day = employeeDay(ctx.db, employee, times, date);
        const bool delegate = wire::flag(employee, "is_delegate");
        // Starts from the arrival state, so values such as leave pass through to the departure
        // side unless a branch below replaces them.
        std::string departure = day.presence;
        // Someone who came but has not checked out shows as "absent" in the departure column, or
        // "delegate_present" for a delegate. A delegate who never came gets "delegate_present" as
        // well.
        if (day.presence == "present" || day.presence == "late")
            departure = day.checkedOut ? "present" : (delegate ? "delegate_present" : "absent");
        else if (day.presence == "absent" && delegate)
            departure = "delegate_present";
        // Stays null unless the employee left before the end of work. A value here does two things
        // below: it fills departure_late_minutes and turns departure_presence into "late",
        // whatever departure holds.
        Json early = nullptr;
        if (day.checkedOut) {
            const int end = minutesOf(times.end, 17 * 60);
            const int left = minutesOf(day.departureLabel, end);
            // With an end at 17:00 (1020) and a check-out at 16:40 (1000) this gives 20 minutes.
            // Leaving exactly at the end is not early.
            if (left < end)
                early = end - left;
        }
        items.push_back({{"employee_id", employee["id"]}, {"full_name", employee["full_name"]},
            {"job_title", optionalText(employee, "job_title")},
            {"profile_image_url", optionalText(employee, "profile_image_url")}, {"arrival_presence", day.presence},
            {"arrival_time_label", day.arrivalLabel},
            {"arrival_late_minutes", day.lateMinutes ? Json(*day.lateMinutes) : Json(nullptr)},
            {"departure_presence", early.is_null() ? departure : "late"}, {"departure_time_label", day.departureLabel},
            {"departure_late_minutes", early}, {"effective_work_start_time", times.start},
            {"effective_work_end_time", times.end}, {"is_delegate", delegate}});
    }
    ctx.send({{"work_date", date}, {"items", items}});
}

void leaveDatesMap(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string from = *ctx.queryDate("work_date_from", {"work_date_from must be yyyy-MM-dd"});
    const std::string to = *ctx.queryDate("work_date_to", {"work_date_to must be yyyy-MM-dd"});
    // Created as an object so that a branch without staff answers {} and not null.
    Json byEmployee = Json::object();
    for (const Json &employee : staff) {
        const std::string id = employee["id"].get<std::string>();
        // Every employee of the branch gets a key, so a client can look up an id without testing
        // whether it is there.
        byEmployee[id] = approvedLeaveDates(ctx.db, id, from, to);
    }
    ctx.send({{"by_employee", byEmployee}});
}

} // namespace

Module branchWorkspaceModule()
{
    Module module;
    module.name = "branch_workspace";
    module.routes = [](Router &router) {
        // The pattern's single group takes one path segment, the branch id, and is what the
        // handlers read as param(1); another group placed before it would shift that number.
        router.get(R"(/branches/([^/]+)/dashboard-summary)", dashboardSummary);
        router.get(R"(/branches/([^/]+)/dashboard-salaries-summary)", salariesSummary);
        router.get(R"(/branches/([^/]+)/dashboard-tasks-summary)", tasksSummary);
        router.get(R"(/branches/([^/]+)/employee-month-rankings)", monthRankings);
        router.get(R"(/branches/([^/]+)/employees-presence)", employeesPresence);
        router.get(R"(/branches/([^/]+)/employees-roster)", employeesRoster);
        router.get(R"(/branches/([^/]+)/daily-attendance-board)", dailyBoard);
        router.get(R"(/branches/([^/]+)/leave-dates-map)", leaveDatesMap);
    };
    return module;
}

} // namespace devserver
