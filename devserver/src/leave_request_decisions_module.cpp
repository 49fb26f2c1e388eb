// The managers' side of leave requests: the lists by status, the pending badge, approval and rejection.

#include "api_error.h"
#include "crypto.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "wire.h"

namespace devserver {

namespace {

// The quotas are those the request was filed under (none when the employee had no quota policy then).
const char *const kSelect = "SELECT r.*, e.full_name AS employee_name, e.job_title, e.profile_image_url "
                            "FROM leave_requests r JOIN employees e ON e.id = r.employee_id ";

// Expects a row of kSelect, because the employee columns come from its join. The note column wins
// over reason: with note null and reason "travel", the answer carries note "travel".
Json leaveRequestJson(const Json &row)
{
    const auto text = [&row](const char *column) { return row[column].is_string() ? row[column] : Json(nullptr); };
    return Json {{"id", row["id"]}, {"employee_id", row["employee_id"]}, {"employee_name", row["employee_name"]},
        {"job_title", text("job_title")}, {"profile_image_url", text("profile_image_url")},
        {"leave_kind", row["leave_kind"]}, {"start_date", row["start_date"]}, {"end_date", row["end_date"]},
        {"start_time", text("start_time")}, {"end_time", text("end_time")},
        {"note", row["note"].is_string() ? row["note"] : text("reason")}, {"attachment_url", text("attachment_url")},
        {"status", row["status"]}, {"rejection_reason", text("rejection_reason")}, {"created_at", row["created_at"]},
        {"monthly_paid_daily_leave_quota", row["monthly_paid_daily_leave_quota"]},
        {"monthly_paid_timed_leave_quota", row["monthly_paid_timed_leave_quota"]}};
}

// The request when the manager may decide it: 404 when unknown, 403 out of scope.
Json requireRequest(RequestContext &ctx, const std::string &id)
{
    // The role check comes before the lookup, so a user who is no manager cannot learn whether an
    // id exists.
    ctx.requireManager();
    auto row = ctx.db.queryOne(std::string(kSelect) + "WHERE r.id = ?", {id});
    if (!row)
        failNotFound("طلب الإجازة غير موجود");
    (void)ctx.requireBranch((*row)["branch_id"].get<std::string>());
    return std::move(*row);
}

// Builds the query step by step. Values are bound by position, so each added condition must append
// its value to params in the same order: scope, status, branch, employee.
void listRequests(RequestContext &ctx)
{
    ctx.requireManager();
    // status is mandatory: a missing one becomes empty text and fails the check below.
    const std::string status = ctx.query("status").value_or("");
    if (status != "pending" && status != "approved" && status != "rejected" && status != "cancelled")
        failValidation("status must be pending, approved, rejected or cancelled", {"query", "status"});
    auto [scope, params] = ctx.branchScope("r.branch_id");
    std::string sql = std::string(kSelect) + "WHERE " + scope + " AND r.status = ?";
    params.emplace_back(status);
    // A blank branch_id means no filter. A given one goes through requireBranch besides the scope
    // condition, so asking for a foreign branch fails instead of giving an empty list.
    if (const auto branchId = trimmed(ctx.query("branch_id").value_or("")); !branchId.empty()) {
        (void)ctx.requireBranch(branchId);
        sql += " AND r.branch_id = ?";
        params.emplace_back(branchId);
    }
    // Needs no check of its own: the scope condition still applies, so an employee outside it
    // gives an empty list.
    if (const auto employeeId = trimmed(ctx.query("employee_id").value_or("")); !employeeId.empty()) {
        sql += " AND r.employee_id = ?";
        params.emplace_back(employeeId);
    }
    Json items = Json::array();
    for (const Json &row : ctx.db.query(sql + " ORDER BY r.created_at DESC", params))
        items.push_back(leaveRequestJson(row));
    ctx.send({{"items", items}});
}

void pendingCount(RequestContext &ctx)
{
    ctx.requireManager();
    auto [scope, params] = ctx.branchScope("branch_id");
    std::string sql = "SELECT COUNT(*) AS n FROM leave_requests WHERE " + scope + " AND status = 'pending'";
    if (const auto branchId = trimmed(ctx.query("branch_id").value_or("")); !branchId.empty()) {
        (void)ctx.requireBranch(branchId);
        sql += " AND branch_id = ?";
        params.emplace_back(branchId);
    }
    // COUNT without GROUP BY yields one row even when nothing matches, so value() has a row to
    // read.
    ctx.send({{"count", ctx.db.queryOne(sql, params).value()["n"]}});
}

constexpr const char *kAlreadyDecided = "تم البت في هذا الطلب مسبقاً";

// Must run inside the transaction of decide: the status change and the new leave period belong
// together, and a failing insert must undo the update.
void approve(RequestContext &ctx, const Json &row, bool paid)
{
    const std::string id = row["id"].get<std::string>();
    // The pending condition makes the update itself the test: a request already decided changes 0
    // rows, and the 409 stops the work before a leave period is inserted.
    const auto changed = ctx.db.execute("UPDATE leave_requests SET status = 'approved', is_paid = ?, decided_by = ?, "
                                        "decided_at = ? WHERE id = ? AND status = 'pending'",
        {paid, ctx.user().userId, ctx.server.clock.isoNow(), id});
    if (changed == 0)
        fail(409, kAlreadyDecided);
    // An approved request becomes a granted leave period of the employee.
    const bool timed = row["leave_kind"] == "timed";
    // A timed request stays "timed" whatever paid says. Other kinds become daily_paid or
    // daily_unpaid, so "sick" with paid false is stored as daily_unpaid. A null reason becomes an
    // empty note.
    ctx.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                   "start_time, end_time, is_paid, note, attachment_url, leave_request_id, created_by, "
                   "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {crypto::newId(), row["org_id"], row["employee_id"], timed ? "timed" : (paid ? "daily_paid" : "daily_unpaid"),
            row["start_date"], row["end_date"], row["start_time"], row["end_time"], paid,
            row["reason"].is_string() ? row["reason"].get<std::string>() : std::string(), row["attachment_url"], id,
            ctx.user().userId, ctx.server.clock.isoNow()});
}

void reject(RequestContext &ctx, const std::string &id, const std::string &reason)
{
    // An empty reason is stored as NULL, which leaveRequestJson then answers as null.
    const auto changed = ctx.db.execute("UPDATE leave_requests SET status = 'rejected', rejection_reason = ?, "
                                        "decided_by = ?, decided_at = ? WHERE id = ? AND status = 'pending'",
        {reason.empty() ? SqlParam(nullptr) : SqlParam(reason), ctx.user().userId, ctx.server.clock.isoNow(), id});
    if (changed == 0)
        fail(409, kAlreadyDecided);
}

// Read, check and change in one transaction: of two decisions at the same moment only one changes the request.
void decide(RequestContext &ctx, bool approving)
{
    const std::string id = ctx.param(1);
    // The body is read before the transaction starts, so an unusable one fails without touching
    // the database.
    const RequestBody &body = ctx.body();
    const bool paid = approving ? body.boolean("is_paid") : false;
    const std::string reason = approving ? std::string() : trimmed(body.optText("reason").value_or(""));
    const Json decided = ctx.db.transaction([&] {
        const Json row = requireRequest(ctx, id);
        if (row["status"] != "pending")
            fail(409, kAlreadyDecided);
        if (approving)
            approve(ctx, row, paid);
        else
            reject(ctx, id, reason);
        // Read again because row still holds the old status; the join also supplies the employee
        // columns the answer needs.
        return ctx.db.queryOne(std::string(kSelect) + "WHERE r.id = ?", {id}).value();
    });
    ctx.send(leaveRequestJson(decided));
}

} // namespace

Module leaveRequestDecisionsModule()
{
    Module module;
    module.name = "leave_request_decisions";
    // Both decision routes share decide, which reads the id captured by ([^/]+) as param(1).
    module.routes = [](Router &router) {
        router.get(R"(/leave-requests)", listRequests);
        router.get(R"(/leave-requests/pending-count)", pendingCount);
        router.post(R"(/leave-requests/([^/]+)/approve)", [](RequestContext &ctx) { decide(ctx, true); });
        router.post(R"(/leave-requests/([^/]+)/reject)", [](RequestContext &ctx) { decide(ctx, false); });
    };
    return module;
}

} // namespace devserver
