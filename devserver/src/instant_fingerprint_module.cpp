// Presence checks on demand: a manager asks chosen employees to send a face photo within some minutes.
// There is no face matching here: any well-formed JPEG sent within the window counts.

#include "api_error.h"
#include "crypto.h"
#include "jpeg_check.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

#include <chrono>
#include <set>

namespace devserver {

namespace {

using namespace std::chrono;
using minutes_t = std::chrono::minutes;

// The fraction is optional: six matched fields are enough and the milliseconds then stay 0. Text
// that matches fewer gives the epoch, which remainingSeconds turns into 0 seconds left.
system_clock::time_point parseIso(const std::string &iso)
{
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    int ms = 0;
    if (std::sscanf(iso.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d.%3dZ", &y, &mo, &d, &h, &mi, &s, &ms) < 6)
        return {};
    return sys_days {year_month_day {year {y}, month {mo}, day {d}}} + hours {h} + minutes {mi} + seconds {s}
    + milliseconds {ms};
}

// Part seconds are dropped, so 59.9 seconds left reads as 59, and a window already over gives 0
// instead of a negative number.
long long remainingSeconds(const ServerClock &clock, const Json &row)
{
    const auto left = duration_cast<seconds>(parseIso(row["expires_at"].get<std::string>()) - clock.now());
    return std::max<long long>(0, left.count());
}

// Only a pending row has its expiry parsed; any other status reports 0 seconds.
Json assignmentJson(const ServerClock &clock, const Json &row)
{
    return Json {{"id", row["id"]}, {"duration_minutes", row["duration_minutes"]},
        {"remaining_seconds", row["status"] == "pending" ? remainingSeconds(clock, row) : 0}};
}

// Pending requests past their window become missed, with their fixed deduction.
void settleExpired(Database &db, const ServerClock &clock)
{
    // myPending, verify and branchLog call this before they read, so they see overdue requests as
    // missed. The transaction keeps the status change and the deduction together: one without the
    // other would leave an employee uncharged or charged again on the next call.
    db.transaction([&db, &clock] {
        // The query compares expiry times as text, which works only while both sides use the same
        // fixed-width UTC form. This one reading also dates all deductions of the run.
        const std::string now = clock.isoNow();
        for (const Json &row : db.query("SELECT * FROM instant_fingerprint_requests WHERE status = 'pending' AND "
                                        "expires_at <= ?",
                 {now})) {
            // Leaving 'pending' is what keeps a later call from picking the row up and charging it
            // again.
            db.execute("UPDATE instant_fingerprint_requests SET status = 'missed' WHERE id = ?", {row["id"]});
            // Without a fixed amount the employee's deduction per minute is charged for the whole window.
            double amount = 0;
            // The fixed amount wins over the employee's rate. With no fixed amount, a rate of 0.5
            // and a window of 10 minutes give 5.
            if (row["fixed_deduction_amount"].is_number()) {
                amount = row["fixed_deduction_amount"].get<double>();
            } else if (const auto employee
                       = db.queryOne("SELECT deduction_per_minute FROM employees WHERE id = ?", {row["employee_id"]});
                       employee && (*employee)["deduction_per_minute"].is_number()) {
                amount = (*employee)["deduction_per_minute"].get<double>() * row["duration_minutes"].get<double>();
            }
            // With neither a fixed amount nor a rate the request is still missed, but no deduction
            // row is written.
            if (amount > 0) {
                db.execute("INSERT INTO finance_deductions (id, org_id, employee_id, amount, reason, created_by, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {crypto::newId(), row["org_id"], row["employee_id"], amount, "عدم الاستجابة للبصمة الفورية",
                        row["created_by"], now});
            }
        }
    });
}

// Checks the whole body and collects the employees before the transaction starts, so a refused
// request leaves no rows behind.
void createBatch(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const std::int64_t duration = body.integer("duration_minutes");
    if (duration < 1 || duration > 24 * 60)
        failValidation("duration_minutes must be between 1 and 1440", {"body", "duration_minutes"});
    const bool all = body.boolean("target_all");
    const std::optional<double> deduction = body.optNumber("fixed_deduction_amount");
    if (deduction && *deduction < 0)
        failValidation("fixed_deduction_amount must not be negative", {"body", "fixed_deduction_amount"});
    // The list is required even when target_all is set: an absent one becomes null here and is
    // refused, so such a caller sends an empty list. The reference keeps the returned temporary
    // alive to the end of the function.
    const Json &ids = body.json().value("employee_ids", Json());
    if (!ids.is_array())
        failValidation("employee_ids must be a list", {"body", "employee_ids"});

    Json targets = Json::array();
    if (all) {
        targets = ctx.db.query("SELECT * FROM employees WHERE branch_id = ? AND is_active = 1 AND "
                               "is_branch_admin_proxy = 0",
            {branch["id"]});
    } else {
        // An id sent twice would otherwise give the employee two requests, and two deductions if
        // both were missed.
        std::set<std::string> seen;
        for (const Json &id : ids) {
            if (!id.is_string())
                failValidation("employee_ids must hold texts", {"body", "employee_ids"});
            if (!seen.insert(id.get<std::string>()).second)
                continue;
            auto employee
                = ctx.db.queryOne("SELECT * FROM employees WHERE id = ? AND branch_id = ?", {id, branch["id"]});
            // One id from outside the branch refuses the whole batch, whereas an inactive employee
            // is just left out below.
            if (!employee)
                failValidation("الموظف ليس من هذا الفرع", {"body", "employee_ids"});
            if (wire::flag(*employee, "is_active"))
                targets.push_back(std::move(*employee));
        }
    }
    // Reached for a branch without eligible employees, an empty list, or a list of inactive
    // employees only.
    if (targets.empty())
        fail(400, "لا يوجد موظفون لإرسال البصمة الفورية");

    // One clock reading serves both times and all rows, so everyone in the batch gets the same
    // window, exactly duration minutes long.
    const auto now = ctx.server.clock.now();
    const std::string created = wire::isoUtc(now);
    const std::string expires = wire::isoUtc(now + minutes {duration});
    int notified = 0;
    ctx.db.transaction([&] {
        for (const Json &employee : targets) {
            // A fixed amount of 0 is stored as null, just like an absent one, so settleExpired
            // then goes by the employee's rate per minute.
            ctx.db.execute("INSERT INTO instant_fingerprint_requests (id, org_id, branch_id, employee_id, "
                           "duration_minutes, fixed_deduction_amount, status, work_date, created_at, expires_at, "
                           "created_by) VALUES (?, ?, ?, ?, ?, ?, 'pending', ?, ?, ?, ?)",
                {crypto::newId(), branch["org_id"], branch["id"], employee["id"], duration,
                    deduction && *deduction > 0 ? SqlParam(*deduction) : SqlParam(nullptr), ctx.server.clock.orgDate(),
                    created, expires, ctx.user().userId});
            // An employee without a user account still gets the request but cannot be notified, so
            // notified may be lower than created in the answer.
            if (employee["user_id"].is_string()) {
                ctx.db.execute("INSERT INTO notifications (id, org_id, recipient_user_id, title, body, created_by, "
                               "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {crypto::newId(), branch["org_id"], employee["user_id"], "بصمة فورية",
                        "مطلوب منك تسجيل بصمة فورية خلال " + std::to_string(duration) + " دقيقة", ctx.user().userId,
                        created});
                ++notified;
            }
        }
    });
    ctx.send({{"created", targets.size()}, {"notified", notified}});
}

void myPending(RequestContext &ctx)
{
    ctx.requireRole({roles::employee});
    // Must come before the query, or a request whose window is over would still be listed, with 0
    // seconds left.
    settleExpired(ctx.db, ctx.server.clock);
    Json list = Json::array();
    for (const Json &row : ctx.db.query("SELECT * FROM instant_fingerprint_requests WHERE employee_id = ? AND "
                                        "status = 'pending' ORDER BY created_at",
             {ctx.user().employeeId}))
        list.push_back(assignmentJson(ctx.server.clock, row));
    ctx.send(list);
}

// Accepts the photo for one request. The checks run from cheap to costly: the image is decoded
// only once the request is known to be the caller's own and neither missed nor completed.
void verify(RequestContext &ctx)
{
    ctx.requireRole({roles::employee});
    const std::string image = ctx.body().nonBlankText("image_base64");
    // Settling first is what makes a late photo end in 410: the row read next already says missed.
    settleExpired(ctx.db, ctx.server.clock);
    const auto row = ctx.db.queryOne("SELECT * FROM instant_fingerprint_requests WHERE id = ?", {ctx.param(1)});
    // Another employee's request gets the same answer as an unknown id, so the reply does not
    // reveal that it exists.
    if (!row || (*row)["employee_id"] != Json(ctx.user().employeeId))
        failNotFound("طلب البصمة غير موجود");
    if ((*row)["status"] == "missed")
        fail(410, "انتهت مهلة البصمة الفورية");
    if ((*row)["status"] == "completed")
        fail(409, "تم تسجيل هذه البصمة مسبقاً");
    std::string bytes;
    if (!base64Decode(image, bytes) || !isWellFormedJpeg(bytes))
        failValidation("الصورة ليست صورة JPEG صالحة", {"body", "image_base64"});
    // Built from the row as read before the update, whose status is still pending, so the answer
    // carries the time that was left and not 0.
    const Json answer = assignmentJson(ctx.server.clock, *row);
    // The status condition leaves the row alone if it stopped being pending after it was read.
    ctx.db.execute("UPDATE instant_fingerprint_requests SET status = 'completed', completed_at = ? WHERE id = ? AND "
                   "status = 'pending'",
        {ctx.server.clock.isoNow(), (*row)["id"]});
    ctx.send(answer);
}

// Answers with one page of a branch's requests for a day plus a summary of that day. The summary
// ignores the status filter, while the page and its row count follow it.
void branchLog(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(trimmed(ctx.query("branch_id").value_or("")));
    const std::string date
        = *ctx.queryDate("work_date", {"work_date must be yyyy-MM-dd", DateQuery::Absent::refused, true});
    const std::string status = ctx.query("status").value_or("all");
    // Pending is no filter value here; open requests show up under all and in the summary.
    if (status != "all" && status != "completed" && status != "missed")
        failValidation("status must be all, completed or missed", {"query", "status"});
    const wire::PageRequest page = ctx.page(50, 200);
    settleExpired(ctx.db, ctx.server.clock);

    // A null status counts the whole day. The status condition and its parameter are added
    // together, because placeholders and values must match in number.
    const auto count = [&](const char *which) {
        return ctx.db
            .queryOne(std::string("SELECT COUNT(*) AS n FROM instant_fingerprint_requests WHERE branch_id = ? "
                                  "AND work_date = ?")
                    + (which ? " AND status = ?" : ""),
                which ? SqlParams {branch["id"], date, which} : SqlParams {branch["id"], date})
            .value()["n"]
            .get<std::int64_t>();
    };
    const std::int64_t total = count(nullptr);
    const std::int64_t completed = count("completed");
    // Rounded to one decimal: 2 of 3 gives 666.7, rounded to 667, then 66.7. A day without
    // requests gives 0 instead of a division by zero.
    Json summary
        = {{"total", total}, {"completed", completed}, {"missed", count("missed")}, {"pending", count("pending")},
            {"completed_percent", total == 0 ? 0.0 : std::round(completed * 1000.0 / total) / 10}};

    // Only fixed text is joined into the SQL; values travel as parameters. Their order must follow
    // the placeholders: branch, date, the status if given, limit, offset.
    std::string where = "r.branch_id = ? AND r.work_date = ?";
    SqlParams params {branch["id"], date};
    if (status != "all") {
        where += " AND r.status = ?";
        params.emplace_back(status);
    }
    // Paging needs the number of rows behind the filter, not of the day. For all they are the
    // same, which saves a query.
    const std::int64_t filtered = status == "all" ? total : count(status.c_str());
    params.emplace_back(page.limit);
    params.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    for (const Json &row : ctx.db.query("SELECT r.*, e.full_name, e.job_title, e.profile_image_url FROM "
                                        "instant_fingerprint_requests r JOIN employees e ON e.id = r.employee_id "
                                        "WHERE "
                 + where + " ORDER BY r.created_at DESC LIMIT ? OFFSET ?",
             params)) {
        items.push_back({{"id", row["id"]}, {"employee_name", row["full_name"]},
            {"profile_image_url", row["profile_image_url"]}, {"job_title", row["job_title"]}, {"status", row["status"]},
            {"duration_minutes", row["duration_minutes"]}, {"created_at", row["created_at"]}});
    }
    Json answer = wire::pageJson(std::move(items), page, filtered);
    answer["summary"] = std::move(summary);
    ctx.send(answer);
}

// Today's log of the main branch (answered, missed and open requests). The demo sign-in 1001 has a ten-minute
// request made at seeding, still open, and an answered and a missed one from earlier in the day.
void seedInstantFingerprint(DemoSeed &seed)
{
    const auto now = seed.clock.now();
    const std::string today = seed.clock.orgDate();
    // Completed rows are answered two minutes after creation, inside even the shortest window of 5
    // minutes. Missed rows are written as such and never pass through settleExpired, so they bring
    // no deductions.
    const auto insert = [&seed, &today](const Json &employee, int minutes, const std::string &status,
                            system_clock::time_point created, const std::string &expires) {
        seed.db.execute("INSERT INTO instant_fingerprint_requests (id, org_id, branch_id, employee_id, "
                        "duration_minutes, status, work_date, created_at, expires_at, completed_at, created_by) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"], minutes, status, today,
                wire::isoUtc(created), expires,
                status == "completed" ? SqlParam(wire::isoUtc(created + minutes_t(2))) : SqlParam(nullptr),
                seed.managerUserId});
    };
    int index = 0;
    for (const Json &employee : seed.employees) {
        if (employee["branch_id"] != Json(seed.mainBranchId))
            continue;
        if (employee.value("employee_number", Json("")) == Json("1001")) {
            insert(employee, 10, "pending", now, wire::isoUtc(now + minutes_t(10)));
            // The expiry lies 5 minutes after creation: a request made 150 minutes ago ran out 145
            // minutes ago.
            for (const auto &[status, ago] : {std::pair {"completed", 150}, std::pair {"missed", 75}})
                insert(employee, 5, status, now - minutes_t(ago), wire::isoUtc(now - minutes_t(ago - 5)));
            continue;
        }
        static constexpr const char *kStatuses[] = {"completed", "completed", "missed", "completed", "pending"};
        const std::string status = kStatuses[index % 5];
        const int minutes = index % 2 == 0 ? 5 : 10;
        // Closed requests start at least 40 minutes back, well beyond the longest window of 10,
        // and 7 minutes apart. Index 2 is missed, created 54 minutes ago with 5 minutes to answer.
        // Pending ones expire counted from now, so they are open right after seeding.
        const auto created = now - minutes_t(status == "pending" ? 1 : 40 + 7 * index);
        const auto expires = status == "pending" ? now + minutes_t(minutes) : created + minutes_t(minutes);
        insert(employee, minutes, status, created, wire::isoUtc(expires));
        // Counts only the employees handled here, so skipped ones do not disturb the pattern of
        // statuses.
        ++index;
    }
}

} // namespace

Module instantFingerprintModule()
{
    Module module;
    module.name = "instant_fingerprint";
    module.migrate = [](Database &db) { db.script(schema::instantFingerprint); };
    module.seedDemo = seedInstantFingerprint;
    module.routes = [](Router &router) {
        router.post(R"(/instant-fingerprint)", createBatch);
        router.get(R"(/instant-fingerprint/my/pending)", myPending);
        // The captured path segment is the request id that verify reads as ctx.param(1).
        router.post(R"(/instant-fingerprint/([^/]+)/verify)", verify);
        router.get(R"(/instant-fingerprint/log)", branchLog);
    };
    return module;
}

} // namespace devserver
