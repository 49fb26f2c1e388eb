#include "api_error.h"
#include "audit_log.h"
#include "crypto.h"
#include "employee_day.h"
#include "employee_records.h"
#include "module.h"
#include "router.h"
#include "wire.h"

namespace devserver {

namespace {

// Leave granted by a manager, one row per period (daily over whole days, or timed within one day).
constexpr const char *kSchema = R"sql(
    CREATE TABLE IF NOT EXISTS employee_leaves (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        leave_kind TEXT NOT NULL CHECK (leave_kind IN ('daily', 'daily_paid', 'daily_unpaid', 'timed')),
        start_date TEXT NOT NULL,
        end_date TEXT NOT NULL,
        start_time TEXT,
        end_time TEXT,
        is_paid INTEGER,
        note TEXT NOT NULL DEFAULT '',
        attachment_url TEXT,
        leave_request_id TEXT,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS employee_leaves_employee ON employee_leaves(employee_id, start_date);
)sql";

constexpr int kMaxLeaveDays = 366;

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
    if (range.second < range.first)
        failValidation("تاريخ النهاية قبل تاريخ البداية", {"body", "end_date"});
    if (employees::addDays(range.first, kMaxLeaveDays) <= range.second)
        failValidation("مدة الإجازة أطول من سنة", {"body", "end_date"});
    return range;
}

std::pair<std::string, std::string> queryRange(RequestContext &ctx)
{
    return {*ctx.queryDate("work_date_from", {"work_date_from يجب أن يكون بالشكل yyyy-MM-dd"}),
        *ctx.queryDate("work_date_to", {"work_date_to يجب أن يكون بالشكل yyyy-MM-dd"})};
}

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
    out["is_paid"] = leave["is_paid"].is_null() ? Json() : Json(wire::flag(leave, "is_paid"));
    out["note"] = leave["note"];
    out["attachment_url"] = leave["attachment_url"];
    out["leave_request_id"] = leave["leave_request_id"];
    out["created_at"] = leave["created_at"];
    return out;
}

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

Json requireLeave(RequestContext &ctx, const std::string &employeeId, const std::string &leaveId)
{
    auto leave
        = ctx.db.queryOne("SELECT * FROM employee_leaves WHERE id = ? AND employee_id = ?", {leaveId, employeeId});
    if (!leave)
        failNotFound("الإجازة غير موجودة");
    return std::move(*leave);
}

void listLeavePeriods(RequestContext &ctx)
{
    const Json employee = ctx.requireEmployee(ctx.param(1));
    const auto [from, to] = queryRange(ctx);
    Json items = Json::array();
    for (const auto &leave : ctx.db.query("SELECT * FROM employee_leaves WHERE employee_id = ? AND start_date <= ? "
                                          "AND end_date >= ? ORDER BY start_date, created_at",
             {employee["id"], to, from}))
        items.push_back(leaveJson(leave, employee));
    ctx.send(Json {{"items", items}});
}

void updateLeavePeriod(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireEmployee(ctx.param(1));
    const Json before = requireLeave(ctx, ctx.param(1), ctx.param(2));
    const auto &body = ctx.body();
    const auto [start, end] = dateRange(body);
    const auto startTime = body.optText("start_time");
    const auto endTime = body.optText("end_time");
    if (startTime.has_value() != endTime.has_value())
        failValidation("وقتا بداية الإجازة ونهايتها يرسلان معاً", {"body", "start_time"});
    const bool timed = startTime.has_value();
    if (timed && (!wire::isTimeOfDay(*startTime) || !wire::isTimeOfDay(*endTime) || *endTime <= *startTime))
        failValidation("وقت الإجازة غير صالح", {"body", "start_time"});
    if (timed && start != end)
        failValidation("الإجازة الزمنية تكون في يوم واحد", {"body", "end_date"});
    const bool paid = body.boolean("is_paid");
    const std::string note = body.text("note");
    ctx.db.execute("UPDATE employee_leaves SET leave_kind = ?, start_date = ?, end_date = ?, start_time = ?, "
                   "end_time = ?, is_paid = ?, note = ? WHERE id = ?",
        {timed ? "timed" : dailyKind(paid), start, end, startTime, endTime, paid, note, before["id"]});
    const Json after = requireLeave(ctx, ctx.param(1), ctx.param(2));
    recordBranchAdminAction(ctx,
        {"leave.update", "leave", after["id"].get<std::string>(), employee["full_name"].get<std::string>(), employee,
            leaveJson(before, employee), leaveJson(after, employee)});
    ctx.send(leaveJson(after, employee));
}

void cancelLeavePeriod(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireEmployee(ctx.param(1));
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
    ctx.send(leaveDates(ctx.db, employee["id"].get<std::string>(), from, to));
}

void createLeave(RequestContext &ctx)
{
    ctx.requireManager();
    const Json employee = ctx.requireEmployee(ctx.param(1));
    const auto &body = ctx.body();
    const auto [start, end] = dateRange(body);
    const auto paid = body.optBoolean("is_paid");
    const std::string id = employee["id"].get<std::string>();
    const std::string leaveId = insertDailyLeave(ctx, id, start, end, paid);
    recordBranchAdminAction(ctx,
        {"leave.create", "leave", leaveId, employee["full_name"].get<std::string>(), employee, nullptr,
            Json {{"start_date", start}, {"end_date", end}}});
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
    if (body.boolean("all_employees")) {
        for (const auto &row : ctx.db.query("SELECT id FROM employees WHERE branch_id = ? AND is_active = 1 AND "
                                            "is_branch_admin_proxy = 0 ORDER BY created_at, rowid",
                 {branch["id"]}))
            ids.push_back(row["id"].get<std::string>());
    } else {
        const Json list = body.json().value("employee_ids", Json());
        if (!list.is_array())
            failValidation("الحقل \"employee_ids\" يجب أن يكون قائمة", {"body", "employee_ids"}, "list_type");
        for (const Json &element : list) {
            const std::string id = element.is_string() ? trimmed(element.get<std::string>()) : std::string();
            if (!ctx.db.queryOne(
                    "SELECT id FROM employees WHERE id = ? AND branch_id = ? AND is_branch_admin_proxy = 0",
                    {id, branch["id"]}))
                failValidation("الموظف " + element.dump() + " ليس من موظفي هذا الفرع", {"body", "employee_ids"});
            ids.push_back(id);
        }
    }
    if (ids.empty())
        failValidation("لا يوجد موظفون لتسجيل الإجازة", {"body", "employee_ids"});
    ctx.db.transaction([&] {
        for (const auto &id : ids)
            insertDailyLeave(ctx, id, start, end, paid);
    });
    recordBranchAdminAction(ctx,
        {"leave.bulk_create", "branch", branch["id"].get<std::string>(), branch["name"].get<std::string>(), nullptr,
            nullptr, Json {{"start_date", start}, {"end_date", end}, {"employee_count", ids.size()}}});
    ctx.send(Json {{"employee_count", ids.size()}});
}

void seedLeaves(DemoSeed &seed)
{
    if (seed.employees.size() < 3)
        return;
    const auto now = seed.clock.isoNow();
    const auto add = [&](const Json &employee, const char *kind, int from, int to, SqlParam paid, const char *note) {
        seed.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                        "is_paid, note, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["id"], kind, seed.clock.orgDate(from), seed.clock.orgDate(to), paid,
                note, seed.managerUserId, now});
    };
    add(seed.employees[0], "daily_paid", -12, -11, true, "إجازة اعتيادية");
    add(seed.employees[2], "daily_unpaid", 3, 3, false, "");
}

} // namespace

Module employeeLeavesModule()
{
    Module module;
    module.name = "employee_leaves";
    module.migrate = [](Database &db) { db.script(kSchema); };
    module.seedDemo = seedLeaves;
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
