// Figures of the branch workspace, computed from the server's own attendance, task, leave and
// instant-fingerprint rows: dashboard, month rankings, presence, roster, daily board and leave dates.

#include "api_error.h"
#include "employee_day.h"
#include "like_pattern.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "wire.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace devserver {

namespace {

std::string workDateOf(const RequestContext &ctx)
{
    const std::string date = trimmed(ctx.query("work_date").value_or(""));
    if (date.empty())
        return ctx.server.clock.orgDate();
    if (!wire::isDate(date))
        failValidation("work_date must be yyyy-MM-dd", {"query", "work_date"});
    return date;
}

Json staffOf(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    return branchStaff(ctx.db, branch["id"].get<std::string>());
}

Json optionalText(const Json &row, const char *column)
{
    return row.contains(column) && row[column].is_string() ? row[column] : Json(nullptr);
}

void dashboardSummary(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string date = workDateOf(ctx);
    int expected = 0;
    int arrived = 0;
    Json lateNames = Json::array();
    for (const Json &employee : staff) {
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        const EmployeeDay day = employeeDay(ctx.db, employee, times, date);
        if (!day.expected)
            continue;
        ++expected;
        if (day.checkedIn)
            ++arrived;
        if (day.presence == "late")
            lateNames.push_back(employee["full_name"]);
    }
    ctx.send({{"work_date", date}, {"active_headcount", expected}, {"absent_count", expected - arrived},
        {"attendance_percent", expected == 0 ? 0 : arrived * 100 / expected}, {"late_count", lateNames.size()},
        {"late_names", lateNames}, {"accounted_active", expected}});
}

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
        if (auto wall = orgWallOf(start))
            start = wall->date;
        if (!wire::isDate(start.substr(0, 10)) || start.substr(0, 10) > date)
            continue;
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
        if (row["status"] == "overdue" || due < now)
            ++overdueToday;
    }
    ctx.send({{"work_date", date}, {"open_all", openAll}, {"open_today", openToday}, {"overdue_today", overdueToday},
        {"completed_today", completedToday}});
}

int percent(int part, int whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}

void monthRankings(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string today = ctx.server.clock.orgDate();
    const int year = ctx.queryInt("year", std::stoi(today.substr(0, 4)), 2000, 2100);
    const int month = ctx.queryInt("month", std::stoi(today.substr(5, 2)), 1, 12);
    char first[16];
    std::snprintf(first, sizeof first, "%04d-%02d-01", year, month);
    const std::string monthStart = first;
    const std::string monthEnd = addDays(monthStart, daysInMonth(year, month) - 1);
    const std::string lastCounted = std::min(monthEnd, today);
    const std::string now = ctx.server.clock.isoNow();

    struct Ranked
    {
        Json row;
        double score = 0;
    };
    std::vector<Ranked> ranked;
    for (const Json &employee : staff) {
        const std::string id = employee["id"].get<std::string>();
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        int workdays = 0;
        int present = 0;
        int late = 0;
        double hours = 0;
        for (std::string day = monthStart; day <= lastCounted; day = addDays(day, 1)) {
            const EmployeeDay facts = employeeDay(ctx.db, employee, times, day);
            if (facts.expected)
                ++workdays;
            if (facts.checkedIn) {
                ++present;
                hours += facts.workedHours;
            }
            if (facts.presence == "late")
                ++late;
        }
        const int absent = std::max(0, workdays - present);
        const Json tasks
            = ctx.db.query("SELECT status, due_date, reward_points FROM tasks WHERE employee_id = ?", {id});
        int tasksTotal = 0;
        int tasksDone = 0;
        int tasksOverdue = 0;
        double points = 0;
        for (const Json &task : tasks) {
            const auto wall = orgWallOf(task["due_date"].get<std::string>());
            if (!wall || wall->date < monthStart || wall->date > monthEnd)
                continue;
            ++tasksTotal;
            if (task["status"] == "completed") {
                ++tasksDone;
                if (task["reward_points"].is_number())
                    points += task["reward_points"].get<double>();
            } else if (task["status"] == "overdue" || task["due_date"].get<std::string>() < now) {
                ++tasksOverdue;
            }
        }
        const Json ifp = ctx.db.query("SELECT status, expires_at FROM instant_fingerprint_requests WHERE "
                                      "employee_id = ? AND work_date >= ? AND work_date <= ?",
            {id, monthStart, monthEnd});
        int ifpTotal = 0;
        int ifpDone = 0;
        int ifpMissed = 0;
        for (const Json &request : ifp) {
            ++ifpTotal;
            if (request["status"] == "completed")
                ++ifpDone;
            else if (request["expires_at"].get<std::string>() < now)
                ++ifpMissed;
        }
        const int attendanceRate = percent(present, workdays);
        const int onTimeRate = percent(present - late, present);
        const int taskRate = percent(tasksDone, tasksTotal);
        const Json compliance = ifpTotal == 0 ? Json(nullptr) : Json(percent(ifpDone, ifpTotal));
        const double score = std::round((0.5 * attendanceRate + 0.2 * onTimeRate + 0.2 * taskRate
                                            + 0.1 * (ifpTotal == 0 ? 100 : percent(ifpDone, ifpTotal)))
                                 * 10)
            / 10;
        ranked.push_back(
            {Json {{"rank", 0}, {"employee_id", id}, {"full_name", employee["full_name"]},
                 {"profile_image_url", optionalText(employee, "profile_image_url")},
                 {"job_title", optionalText(employee, "job_title")}, {"score", score}, {"points_total", points},
                 {"attendance_rate_percent", attendanceRate}, {"on_time_rate_percent", onTimeRate}, {"late_days", late},
                 {"absent_days", absent}, {"work_hours", std::round(hours * 10) / 10}, {"tasks_completed", tasksDone},
                 {"tasks_total", tasksTotal}, {"tasks_overdue", tasksOverdue}, {"task_completion_percent", taskRate},
                 {"ifp_total", ifpTotal}, {"ifp_completed", ifpDone}, {"ifp_missed", ifpMissed},
                 {"ifp_compliance_percent", compliance}},
                score});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) { return a.score > b.score; });
    Json items = Json::array();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].row["rank"] = static_cast<int>(i + 1);
        items.push_back(std::move(ranked[i].row));
    }
    ctx.send({{"year", year}, {"month", month}, {"items", items}});
}

Json presenceOf(RequestContext &ctx, const Json &employee, const std::string &date)
{
    const EmployeeDay day = employeeDay(ctx.db, employee, effectiveWorkTimes(ctx.db, employee), date);
    return Json {{"employee_id", employee["id"]}, {"presence", day.presence}, {"time_label", day.arrivalLabel}};
}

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
    std::string where = "branch_id = ? AND is_branch_admin_proxy = 0";
    SqlParams params {branch["id"]};
    if (!search.empty()) {
        where += " AND (full_name LIKE ? ESCAPE '\\' OR employee_number LIKE ? ESCAPE '\\')";
        params.emplace_back(containsPattern(search));
        params.emplace_back(containsPattern(search));
    }
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM employees WHERE " + where, params)
                           .value()["n"]
                           .get<std::int64_t>();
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
    if (ctx.server.options.rosterWithoutPages)
        answer.erase("pages");
    ctx.send(answer);
}

void dailyBoard(RequestContext &ctx)
{
    const Json staff = staffOf(ctx);
    const std::string date = ctx.server.clock.orgDate();
    Json items = Json::array();
    for (const Json &employee : staff) {
        const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
        const EmployeeDay day = employeeDay(ctx.db, employee, times, date);
        const bool delegate = wire::flag(employee, "is_delegate");
        std::string departure = day.presence;
        if (day.presence == "present" || day.presence == "late")
            departure = day.checkedOut ? "present" : (delegate ? "delegate_present" : "absent");
        else if (day.presence == "absent" && delegate)
            departure = "delegate_present";
        Json early = nullptr;
        if (day.checkedOut) {
            const int end = minutesOf(times.end, 17 * 60);
            const int left = minutesOf(day.departureLabel, end);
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
    const std::string from = ctx.query("work_date_from").value_or("");
    const std::string to = ctx.query("work_date_to").value_or("");
    if (!wire::isDate(from))
        failValidation("work_date_from must be yyyy-MM-dd", {"query", "work_date_from"});
    if (!wire::isDate(to))
        failValidation("work_date_to must be yyyy-MM-dd", {"query", "work_date_to"});
    Json byEmployee = Json::object();
    for (const Json &employee : staff) {
        const std::string id = employee["id"].get<std::string>();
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
