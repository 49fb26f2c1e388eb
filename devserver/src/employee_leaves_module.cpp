/*
 * Serves the routes that list, grant, edit and cancel employee leaves, and fills the table with
 * demo rows. Handlers that write first require a manager, then resolve the employee or branch and
 * validate the whole body, so a refused request changes nothing; after the write they record the
 * action and answer. Periods are listed straight from employee_leaves, timed ones included, while
 * leave dates come from approvedLeaveDates, which adds approved daily requests and leaves timed
 * leave out. The kind column and is_paid are both derived from the same optional paid flag and
 * must be written together.
 */
#include "api_error.h"
#include "audit_log.h"
#include "crypto.h"
#include "employee_day.h"
#include "employee_records.h"
#include "module.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

namespace {

// Counts both end days: a leave starting 2023-01-01 may end on 2024-01-01 at the latest, which is
// day 366.
constexpr int kMaxLeaveDays = 366;

// Reads one date from the body, ignoring surrounding blanks, and ties a failure to its key so the
// client can mark the field.
std::string dateField(const RequestBody &body, const std::string &key)
{
    const std::string value = trimmed(body.text(key));
    if (!wire::isDate(value))
        failValidation("التاريخ \"" + key + "\" يجب أن يكون بالشكل yyyy-MM-dd", {"body", key});
    return value;
}

std::pair<std::string, std::string> dateRange(const RequestBody &body)
{
    auto range = std::make_pair(dateField(body, "start_date"), dateField(body, "end_date"));
    // Comparing the text is enough, since both values have passed the yyyy-MM-dd check. Equal
    // dates are a one-day leave.
    if (range.second < range.first)
        failValidation("تاريخ النهاية قبل تاريخ البداية", {"body", "end_date"});
    // The start moved by the limit is the first day no longer allowed, hence the inclusive
    // comparison.
    if (employees::addDays(range.first, kMaxLeaveDays) <= range.second)
        failValidation("مدة الإجازة أطول من سنة", {"body", "end_date"});
    return range;
}

std::pair<std::string, std::string> queryRange(RequestContext &ctx)
{
    // Braced initialisers are evaluated left to right, so work_date_from is checked before
    // work_date_to.
    return {*ctx.queryDate("work_date_from", {"work_date_from يجب أن يكون بالشكل yyyy-MM-dd"}),
        *ctx.queryDate("work_date_to", {"work_date_to يجب أن يكون بالشكل yyyy-MM-dd"})};
}

// Builds the client's view of a leave row. The name and job title come from the employee argument
// without comparing ids, so callers must pass the employee who owns the leave.
Json leaveJson(const Json &leave, const Json &employee)
{
    Json out = Json::object();
    out["id"] = leave["id"];
    out["employee_id"] = leave["employee_id"];
    out["employee_name"] = employee["full_name"];
    out["job_title"] = employee["job_title"];
    out["leave_kind"] = leave["leave_kind"];
    out["start_date"] = leave["start_date"];
    out["end_date"] = leave["end_date"];
    out["start_time"] = leave["start_time"];
    out["end_time"] = leave["end_time"];
    // Null stays null, so a leave whose pay was never decided remains distinct from an unpaid one.
    out["is_paid"] = leave["is_paid"].is_null() ? Json() : Json(wire::flag(leave, "is_paid"));
    out["note"] = leave["note"];
    out["attachment_url"] = leave["attachment_url"];
    out["leave_request_id"] = leave["leave_request_id"];
    out["created_at"] = leave["created_at"];
    return out;
}

// Maps the three pay states to the kind of a whole-day leave; no value gives plain "daily". Timed
// leave is the caller's case.
const char *dailyKind(const std::optional<bool> &paid)
{
    if (!paid)
        return "daily";
    return *paid ? "daily_paid" : "daily_unpaid";
}

// The employee's whole-day leave dates within from..to: granted periods and approved daily requests.
Json leaveDates(Database &db, const std::string &employeeId, const std::string &from, const std::string &to)
{
    return Json {{"dates", approvedLeaveDates(db, employeeId, from, to)}};
}

// Inserts a whole-day leave and returns its new id. Nothing is validated here, so callers check
// the dates and the employee first. Times and note are not set; createLeave adds them afterwards.
std::string insertDailyLeave(RequestContext &ctx, const std::string &employeeId, const std::string &start,
    const std::string &end, const std::optional<bool> &paid)
{
    const std::string id = crypto::newId();
    ctx.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, is_paid, "
                   "created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, ctx.user().orgId, employeeId, dailyKind(paid), start, end, paid, ctx.user().userId,
            ctx.server.clock.isoNow()});
    return id;
}

// Optional "start_time" and "end_time" of a timed leave: both or neither, one day, the end after the start except
// across midnight on an overnight shift (23:00 to 01:00 on 22:00 to 06:00).
std::pair<std::optional<std::string>, std::optional<std::string>> leaveTimes(RequestContext &ctx, const Json &employee,
    const RequestBody &body, const std::string &start, const std::string &end)
{
    auto startTime = body.optText("start_time");
    auto endTime = body.optText("end_time");
    // A single time is refused, so from here on testing startTime alone tells whether both are
    // present.
    if (startTime.has_value() != endTime.has_value())
        failValidation("وقتا بداية الإجازة ونهايتها يرسلان معاً", {"body", "start_time"});
    if (!startTime)
        return {};
    if (!wire::isTimeOfDay(*startTime) || !wire::isTimeOfDay(*endTime))
        failValidation("وقت الإجازة غير صالح", {"body", "start_time"});
    // An end after the start is accepted without looking at the shift; the working times are read
    // only when the leave seems to run backwards.
    if (*endTime <= *startTime) {
        const WorkTimes shift = effectiveWorkTimes(ctx.db, employee);
        const bool overnight = shift.end <= shift.start;
        // On a 22:00 to 06:00 shift, 23:00 to 01:00 passes, while 21:00 to 01:00 starts too early
        // and 23:00 to 07:00 ends too late. On a day shift, an end at or before the start is
        // refused.
        if (!overnight || *endTime > shift.end || *startTime < shift.start)
            failValidation("وقت الإجازة غير صالح", {"body", "start_time"});
    }
    // A leave across midnight is also stored under one date, the day it starts; the end time alone
    // shows that it runs into the next.
    if (start != end)
        failValidation("الإجازة الزمنية تكون في يوم واحد", {"body", "end_date"});
    return {std::move(startTime), std::move(endTime)};
}

Json requireLeave(RequestContext &ctx, const std::string &employeeId, const std::string &leaveId)
{
    // Matching the employee as well as the id makes another employee's leave answer as not found.
    auto leave
        = ctx.db.queryOne("SELECT * FROM employee_leaves WHERE id = ? AND employee_id = ?", {leaveId, employeeId});
    if (!leave)
        failNotFound("الإجازة غير موجودة");
    return std::move(*leave);
}

void listLeavePeriods(RequestContext &ctx)
{
    const Json employee = ctx.requireEmployee(ctx.param(1));
    // Needs the employee row for its name, so it follows the lookup; it precedes the date checks,
    // so the failure does not depend on the range asked for.
    if (!ctx.server.options.failingLeavePeriodsEmployeeName.empty()
        && employee["full_name"] == ctx.server.options.failingLeavePeriodsEmployeeName)
        throw ApiError(500, "تعذر قراءة فترات الإجازة");
    const auto [from, to] = queryRange(ctx);
    Json items = Json::array();
    // The bounds are bound as to, then from, because a period overlaps the range when it starts by
    // its last day and ends on or after its first. Periods are returned whole, not clipped to the
    // range.
    for (const auto &leave : ctx.db.query("SELECT * FROM employee_leaves WHERE employee_id = ? AND start_date <= ? "
                                          "AND end_date >= ? ORDER BY start_date, created_at",
             {employee["id"], to, from}))
        items.push_back(leaveJson(leave, employee));
    ctx.send(Json {{"items", items}});
}

void updateLeavePeriod(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireWritableEmployee(ctx.param(1));
    // Read before the update, because the recorded action needs the old state.
    const Json before = requireLeave(ctx, ctx.param(1), ctx.param(2));
    const auto &body = ctx.body();
    const auto [start, end] = dateRange(body);
    const auto [startTime, endTime] = leaveTimes(ctx, employee, body, start, end);
    const bool timed = startTime.has_value();
    // Pay is a plain yes or no here, unlike in createLeave, so an edited whole-day leave becomes
    // "daily_paid" or "daily_unpaid", not plain "daily".
    const bool paid = body.boolean("is_paid");
    const std::string note = body.text("note");
    // Kind, dates, times, pay and note are replaced together. A body without times turns a timed
    // leave into a whole-day one and clears the stored times. The attachment and the link to a
    // request stay as they were.
    ctx.db.execute("UPDATE employee_leaves SET leave_kind = ?, start_date = ?, end_date = ?, start_time = ?, "
                   "end_time = ?, is_paid = ?, note = ? WHERE id = ?",
        {timed ? "timed" : dailyKind(paid), start, end, startTime, endTime, paid, note, before["id"]});
    // Read again so that the answer and the recorded action show the row as stored.
    const Json after = requireLeave(ctx, ctx.param(1), ctx.param(2));
    recordBranchAdminAction(ctx,
        {"leave.update", "leave", after["id"].get<std::string>(), employee["full_name"].get<std::string>(), employee,
            leaveJson(before, employee), leaveJson(after, employee)});
    ctx.send(leaveJson(after, employee));
}

void cancelLeavePeriod(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireWritableEmployee(ctx.param(1));
    // The loaded copy outlives the row and supplies the old state for the recorded action after
    // the delete.
    const Json leave = requireLeave(ctx, ctx.param(1), ctx.param(2));
    ctx.db.execute("DELETE FROM employee_leaves WHERE id = ?", {leave["id"]});
    recordBranchAdminAction(ctx,
        {"leave.cancel", "leave", leave["id"].get<std::string>(), employee["full_name"].get<std::string>(), employee,
            leaveJson(leave, employee), nullptr});
    ctx.noContent();
}

void listLeaveDates(RequestContext &ctx)
{
    const Json employee = ctx.requireEmployee(ctx.param(1));
    const auto [from, to] = queryRange(ctx);
    // Overlapping periods and requests give each day once, in date order.
    ctx.send(leaveDates(ctx.db, employee["id"].get<std::string>(), from, to));
}

void createLeave(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireWritableEmployee(ctx.param(1));
    const auto &body = ctx.body();
    const auto [start, end] = dateRange(body);
    // Left out, pay stays undecided: the kind is "daily" and is_paid is null.
    const auto paid = body.optBoolean("is_paid");
    const auto [startTime, endTime] = leaveTimes(ctx, employee, body, start, end);
    const std::string id = employee["id"].get<std::string>();
    // Stored as a whole-day leave first; the update below turns it into a timed one when times
    // were sent.
    const std::string leaveId = insertDailyLeave(ctx, id, start, end, paid);
    const auto note = body.optText("note");
    // The update also runs for a note alone, in which case it writes the same whole-day kind again
    // and null times. Times without a note store an empty note.
    if (startTime || note)
        ctx.db.execute("UPDATE employee_leaves SET leave_kind = ?, start_time = ?, end_time = ?, note = ? WHERE id = ?",
            {startTime ? "timed" : dailyKind(paid), startTime, endTime, note.value_or(std::string()), leaveId});
    Json created {{"start_date", start}, {"end_date", end}};
    if (startTime)
        created.update(Json {{"start_time", *startTime}, {"end_time", *endTime}});
    recordBranchAdminAction(
        ctx, {"leave.create", "leave", leaveId, employee["full_name"].get<std::string>(), employee, nullptr, created});
    // Answers with all whole-day leave dates in the range, including those from other leaves. A
    // timed leave does not add its own day.
    ctx.send(leaveDates(ctx.db, id, start, end));
}

void grantLeaves(RequestContext &ctx)
{
    ctx.requireManager();
    const auto &body = ctx.body();
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const auto [start, end] = dateRange(body);
    const bool paid = body.boolean("is_paid");
    std::vector<std::string> ids;
    // With all_employees set, employee_ids is not read and the branch's active staff is taken.
    if (body.boolean("all_employees")) {
        for (const auto &row : ctx.db.query("SELECT id FROM employees WHERE branch_id = ? AND is_active = 1 AND "
                                            "is_branch_admin_proxy = 0 ORDER BY created_at, rowid",
                 {branch["id"]}))
            ids.push_back(row["id"].get<std::string>());
    } else {
        // A missing field becomes null and is refused by the array check, just like a value of
        // another type.
        const Json list = body.json().value("employee_ids", Json());
        if (!list.is_array())
            failValidation("الحقل \"employee_ids\" يجب أن يكون قائمة", {"body", "employee_ids"}, "list_type");
        for (const Json &element : list) {
            const std::string id = element.is_string() ? trimmed(element.get<std::string>()) : std::string();
            // Each id must belong to this branch and not be an administrator's proxy row; one that
            // fails refuses the whole request. Being active is not required here, unlike for
            // all_employees.
            if (!ctx.db.queryOne(
                    "SELECT id FROM employees WHERE id = ? AND branch_id = ? AND is_branch_admin_proxy = 0",
                    {id, branch["id"]}))
                failValidation("الموظف " + element.dump() + " ليس من موظفي هذا الفرع", {"body", "employee_ids"});
            ids.push_back(id);
        }
    }
    // Reached with an empty list, or with all_employees on a branch that has no active staff.
    if (ids.empty())
        failValidation("لا يوجد موظفون لتسجيل الإجازة", {"body", "employee_ids"});
    // One transaction, so a failing insert does not leave only part of the staff with the leave.
    ctx.db.transaction([&] {
        for (const auto &id : ids)
            insertDailyLeave(ctx, id, start, end, paid);
    });
    // One action is recorded for the whole grant, filed under the branch with the number of
    // employees instead of their names.
    recordBranchAdminAction(ctx,
        {"leave.bulk_create", "branch", branch["id"].get<std::string>(), branch["name"].get<std::string>(), nullptr,
            nullptr, Json {{"start_date", start}, {"end_date", end}, {"employee_count", ids.size()}}});
    ctx.send(Json {{"employee_count", ids.size()}});
}

// Adds sample periods, then copies approved requests into granted periods. The requests must
// already be seeded by then, or there is nothing to copy.
void seedLeaves(DemoSeed &seed)
{
    // The periods below index employees up to 9, so fewer than ten would read past the end. The
    // copying of approved requests is skipped too.
    if (seed.employees.size() < 10)
        return;
    struct DemoPeriod
    {
        std::size_t employee;
        const char *kind;
        // Days relative to today, negative for the past; both ends are included, so -12 to -11 is
        // two days.
        int from;
        int to;
        // Both times are null for a whole-day leave and are stored as SQL null.
        const char *startTime;
        const char *endTime;
        std::optional<bool> paid;
        const char *note;
    };
    // Spread over last year, this year and next year, so that the leave log has something in each.
    const DemoPeriod periods[] = {
        {0, "daily_paid", -12, -11, nullptr, nullptr, true, "إجازة اعتيادية"},
        {2, "daily_unpaid", 3, 3, nullptr, nullptr, false, ""},
        {3, "daily", -380, -378, nullptr, nullptr, std::nullopt, "إجازة سنوية"},
        {4, "timed", -200, -200, "10:30:00", "12:00:00", std::nullopt, "مراجعة مصرف"},
        {5, "timed", -45, -45, "09:00", "11:00", true, "معاملة رسمية"},
        {6, "daily_paid", -90, -86, nullptr, nullptr, true, ""},
        {7, "daily_unpaid", 120, 121, nullptr, nullptr, false, "سفر عائلي"},
        {8, "timed", -20, -20, "15:00", "17:00", false, ""},
        {9, "daily_paid", 400, 402, nullptr, nullptr, true, "إجازة مسبقة"},
    };
    for (const auto &period : periods) {
        const Json &employee = seed.employees[period.employee];
        // The creation date lies three days before the start, or before today for future leave: a
        // start at -12 gives -15, one at 120 gives -3. No demo leave is therefore created in the
        // future.
        seed.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                        "start_time, end_time, is_paid, note, created_by, created_at) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["id"], period.kind, seed.clock.orgDate(period.from),
                seed.clock.orgDate(period.to), period.startTime ? SqlParam(period.startTime) : SqlParam(nullptr),
                period.endTime ? SqlParam(period.endTime) : SqlParam(nullptr), period.paid, period.note,
                seed.managerUserId, seed.clock.orgDate(std::min(period.from, 0) - 3) + "T08:00:00Z"});
    }
    // Approved requests became granted periods that keep the request's attachment and note.
    for (const auto &request : seed.db.query("SELECT * FROM leave_requests WHERE status = 'approved'"))
        seed.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                        "start_time, end_time, is_paid, note, attachment_url, leave_request_id, created_by, "
                        "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, request["employee_id"],
                request["start_time"].is_null() ? dailyKind(wire::flag(request, "is_paid")) : "timed",
                request["start_date"], request["end_date"], request["start_time"], request["end_time"],
                wire::flag(request, "is_paid"), request["reason"].is_string() ? request["reason"] : Json(""),
                request["attachment_url"], request["id"], seed.managerUserId, request["created_at"]});
}

} // namespace

Module employeeLeavesModule()
{
    Module module;
    module.name = "employee_leaves";
    // Creates the table that the demo seed and the handlers use, so it has to run before them.
    module.migrate = [](Database &db) { db.script(schema::employeeLeaves); };
    module.seedDemo = seedLeaves;
    // Each group matches one path segment and becomes a numbered parameter: 1 is the employee, 2
    // the leave period. Handlers read them by position, so adding a group in front would shift
    // them.
    module.routes = [](Router &router) {
        router.post(R"(/employees/leaves/bulk)", grantLeaves);
        router.get(R"(/employees/([^/]+)/leave-periods)", listLeavePeriods);
        router.patch(R"(/employees/([^/]+)/leave-periods/([^/]+))", updateLeavePeriod);
        router.del(R"(/employees/([^/]+)/leave-periods/([^/]+))", cancelLeavePeriod);
        router.get(R"(/employees/([^/]+)/leave-dates)", listLeaveDates);
        router.post(R"(/employees/([^/]+)/leaves)", createLeave);
    };
    return module;
}

} // namespace devserver
