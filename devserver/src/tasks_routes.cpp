/*
 * Serves the task endpoints on top of the tasks table, from listing and creation to deletion,
 * completion images and arrivals at visit stops. A handler checks the user's rights and the input
 * first, writes next, and answers with stored rows shaped by taskJson. The fail helpers end the
 * request, so code after them relies on the check having passed. Stops and visited stop ids are
 * kept as JSON text in two columns of the task row, and tasks of a series are tied together only
 * by a shared recurring_series_id.
 */
#include "tasks_routes.h"

#include "api_error.h"
#include "attendance_routes.h"
#include "audit_log.h"
#include "crypto.h"
#include "jpeg_check.h"
#include "org_calendar.h"
#include "router.h"
#include "uploads.h"
#include "wire.h"

#include <cmath>
#include <numbers>
#include <set>

namespace devserver {

namespace {

// The error text in createRecurringTasks spells this number out too, so the two change together.
constexpr std::size_t kMaxRecurringTasks = 366;
constexpr const char *kTaskNotFound = "المهمة غير موجودة";

// Gives an array whatever the column holds, so callers can loop and count without checks. NULL
// becomes an empty array, and so does malformed text: with exceptions turned off, the parser
// returns a discarded value, which is not an array.
Json parsedList(const Json &text)
{
    Json list = text.is_string() ? Json::parse(text.get<std::string>(), nullptr, false) : Json::array();
    return list.is_array() ? list : Json::array();
}

// Costs up to two more queries per row, one for the assignee's name and one for the series size,
// so a list of 25 rows can run 50 of them.
Json taskJson(Database &db, const Json &row)
{
    const Json stops = parsedList(row["visit_locations"]);
    const Json visited = parsedList(row["visited_location_ids"]);
    Json assignee = nullptr;
    // The flag hides only the name; employee_id still goes out with the task.
    if (row["employee_id"].is_string() && !wire::flag(row, "omit_assignee_name")) {
        if (const auto employee = db.queryOne("SELECT full_name FROM employees WHERE id = ?", {row["employee_id"]}))
            assignee = (*employee)["full_name"];
    }
    Json seriesCount = nullptr;
    // A COUNT without GROUP BY gives one row even when nothing matches, so value() cannot find the
    // result empty.
    if (row["recurring_series_id"].is_string())
        seriesCount
            = db.queryOne("SELECT COUNT(*) AS n FROM tasks WHERE recurring_series_id = ?", {row["recurring_series_id"]})
                  .value()["n"];
    // The total and done figures come from the two parsed lists: three stops with one visited give
    // 3 and 1, and a task without stops gives 0 and 0.
    return {{"id", row["id"]}, {"branch_id", row["branch_id"]}, {"employee_id", row["employee_id"]},
        {"assignee_name", assignee}, {"title", row["title"]}, {"description", row["description"]},
        {"due_date", row["due_date"]}, {"status", row["status"]}, {"created_at", row["created_at"]},
        {"completed_at", row["completed_at"]}, {"deduction_amount", row["deduction_amount"]},
        {"completion_note", row["completion_note"]}, {"completion_image_url", row["completion_image_url"]},
        {"completed_late", wire::flag(row, "completed_late")}, {"is_pool", wire::flag(row, "is_pool")},
        {"reward_mode", row["reward_mode"]}, {"reward_amount_iqd", row["reward_amount_iqd"]},
        {"reward_points", row["reward_points"]}, {"kind", row["kind"]}, {"visit_locations", stops},
        {"visited_location_ids", visited}, {"visit_locations_total", stops.size()},
        {"visit_locations_done", visited.size()}, {"recurring_series_id", row["recurring_series_id"]},
        {"recurring_series_count", seriesCount}};
}

// What the action log keeps of a task, in this order.
Json taskAudit(const Json &row)
{
    Json out = Json::object();
    // A key missing from the row is written as null, so the before and after snapshots have the
    // same keys.
    for (const char *key : {"title", "status", "due_date", "deduction_amount"})
        out[key] = row.value(key, Json());
    return out;
}

// A null before marks a creation and a null after a deletion. At least one must be a full row,
// because the id, title and employee are taken from it.
void recordTaskAction(RequestContext &ctx, const char *action, const Json &before, const Json &after)
{
    // When both rows exist the newer one wins, so a renamed task is logged under its new title.
    const Json &row = after.is_null() ? before : after;
    // A pool task has a null employee_id, so the lookup is skipped and the entry carries no
    // employee.
    const auto employee = row["employee_id"].is_string()
        ? ctx.db.queryOne("SELECT * FROM employees WHERE id = ?", {row["employee_id"]})
        : std::nullopt;
    recordBranchAdminAction(ctx,
        {action, "task", row["id"].get<std::string>(), row.value("title", Json("")).get<std::string>(),
            employee ? *employee : Json(), before.is_null() ? Json() : taskAudit(before),
            after.is_null() ? Json() : taskAudit(after)});
}

// The stored task row; gone since it was written (its branch deleted meanwhile), the 404 the other writes give.
Json taskRow(Database &db, const std::string &id)
{
    auto row = db.queryOne("SELECT * FROM tasks WHERE id = ?", {id});
    if (!row)
        failNotFound(kTaskNotFound);
    return std::move(*row);
}

Json taskById(Database &db, const std::string &id)
{
    return taskJson(db, taskRow(db, id));
}

// The task row when the user may see it: managers of its branch, its assignee, or staff of a pool task's branch.
Json requireTask(RequestContext &ctx, const std::string &id)
{
    const auto row = ctx.db.queryOne("SELECT * FROM tasks WHERE id = ?", {id});
    if (!row)
        failNotFound(kTaskNotFound);
    const AuthUser &me = ctx.user();
    // For a manager the branch check alone decides; the branch row it returns is not needed.
    if (me.isManager()) {
        (void)ctx.requireBranch((*row)["branch_id"].get<std::string>());
    } else {
        // The test for an empty employeeId keeps a user without an employee record from matching a
        // row whose employee_id is an empty string.
        const bool own = (*row)["employee_id"] == Json(me.employeeId) && !me.employeeId.empty();
        const bool pool = wire::flag(*row, "is_pool") && (*row)["branch_id"] == Json(me.branchId);
        if (!own && !pool)
            failForbidden();
    }
    return *row;
}

// A new due for one task of a series moves every task of it by the same offset, so the spacing stays.
void shiftSeriesDue(Database &db, const Json &edited, const std::string &newDue)
{
    // The edited row must be the one read before the update, since the offset is the new due minus
    // its old one. Moving a task from the 1st at 09:00 to the 3rd at 10:00 gives two days and one
    // hour, so a sibling due on the 8th at 09:00 moves to the 10th at 10:00.
    const auto from = calendar::parseInstant(edited["due_date"].get<std::string>());
    const auto to = calendar::parseInstant(newDue);
    if (!from || !to)
        return;
    const auto offset = *to - *from;
    // The edited task belongs to the series as well, so this loop also writes its new due. A row
    // whose stored due cannot be parsed is left as it is.
    for (const Json &task :
        db.query("SELECT id, due_date FROM tasks WHERE recurring_series_id = ?", {edited["recurring_series_id"]})) {
        if (const auto due = calendar::parseInstant(task["due_date"].get<std::string>()))
            db.execute("UPDATE tasks SET due_date = ? WHERE id = ?", {wire::isoUtc(*due + offset), task["id"]});
    }
}

// Returns the normalized text rather than the client's own, because stored dues are later sorted
// and compared as strings. A missing field arrives here as null and fails like a malformed one.
std::string requiredInstant(const Json &value, const std::string &key)
{
    const auto normalized = value.is_string() ? calendar::normalizedInstant(value.get<std::string>()) : std::nullopt;
    if (!normalized)
        failValidation("قيمة الحقل \"" + key + "\" ليست تاريخاً صالحاً", {"body", key}, "datetime_parsing");
    return *normalized;
}

std::string requiredKind(const std::string &kind)
{
    if (kind != "general" && kind != "visit")
        failValidation("نوع المهمة يجب أن يكون general أو visit", {"body", "kind"}, "enum");
    return kind;
}

double deductionAmount(const RequestBody &body)
{
    // An absent amount means no deduction, stored as 0.
    const double amount = body.optNumber("deduction_amount").value_or(0);
    // Written as a negated comparison so that NaN is refused too: every ordered comparison with
    // NaN is false. Infinity passes that test and is caught by isfinite.
    if (!(amount >= 0) || !std::isfinite(amount))
        failValidation("مبلغ الخصم لا يكون سالباً", {"body", "deduction_amount"}, "greater_than_equal");
    return amount;
}

// The stops as stored: checked positions, label at most 200 and address at most 2000 characters, ids kept.
Json validatedStops(const Json &value)
{
    if (!value.is_array())
        failValidation("الحقل \"visit_locations\" يجب أن يكون قائمة", {"body", "visit_locations"}, "list_type");
    Json stops = Json::array();
    for (const Json &stop : value) {
        // A missing or null field takes the fallback, while a value of another type is refused.
        const auto number = [&](const char *key, double fallback) {
            const Json &v = stop.value(key, Json());
            if (v.is_null())
                return fallback;
            if (!v.is_number())
                failValidation(std::string("قيمة \"") + key + "\" يجب أن تكون رقماً", {"body", "visit_locations", key},
                    "float_type");
            return v.get<double>();
        };
        // Has to come before the first call of number, because value() throws a type error on JSON
        // that is not an object.
        if (!stop.is_object())
            failValidation("كل موقع زيارة يجب أن يكون كائناً", {"body", "visit_locations"}, "dict_type");
        const double lat = number("lat", 0);
        const double lng = number("lng", 0);
        // The fallback radius is in metres, the unit distanceMeters returns.
        const double radius = number("radius_meters", 150);
        if (lat < -90 || lat > 90 || lng < -180 || lng > 180 || !(radius > 0))
            failValidation("موقع الزيارة غير صالح", {"body", "visit_locations"}, "value_error");
        const Json &label = stop.value("label", Json());
        const Json &address = stop.value("address", Json());
        // Lengths in UTF-16 units, as the client counts them.
        const auto units = [](const std::string &text) {
            // Counts the lead bytes of UTF-8 and skips continuation bytes. The lead byte of a
            // four-byte sequence counts twice, since UTF-16 needs a surrogate pair there. A Latin
            // letter, an Arabic letter and an emoji take 7 bytes and give 1 + 1 + 2 = 4 units.
            std::size_t n = 0;
            for (unsigned char c : text)
                n += (c & 0xC0) != 0x80 ? ((c & 0xF8) == 0xF0 ? 2 : 1) : 0;
            return n;
        };
        if ((label.is_string() && units(label.get<std::string>()) > 200)
            || (address.is_string() && units(address.get<std::string>()) > 2000))
            failValidation("نص موقع الزيارة أطول من المسموح", {"body", "visit_locations"}, "string_too_long");
        const Json &id = stop.value("id", Json());
        // A usable id from the client is kept so that entries in visited_location_ids still match
        // their stops after an edit. A missing, blank or non-text id gets a fresh one.
        stops.push_back({{"id", id.is_string() && !trimmed(id.get<std::string>()).empty() ? id : Json(crypto::newId())},
            {"label", label.is_string() ? label : Json(nullptr)}, {"sort_order", number("sort_order", 0)}, {"lat", lat},
            {"lng", lng}, {"address", address.is_string() ? address : Json(nullptr)}, {"radius_meters", radius}});
    }
    return stops;
}

// Fields shared by the ordinary and recurring forms.
struct AssignedTaskInput
{
    // The employee's whole row; insertAssignedTask copies the organisation and branch from it.
    Json employee;
    std::string title;
    Json description;
    double deduction = 0;
    std::string kind;
    // Starts as an array, not null, so that a general task stores an empty list.
    Json stops = Json::array();
};

AssignedTaskInput assignedTaskInput(RequestContext &ctx)
{
    // Comes before any reading of the body, so other users are refused whatever they send.
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    AssignedTaskInput input;
    input.employee = ctx.requireEmployee(body.nonBlankText("employee_id"));
    input.title = body.nonBlankText("title");
    const auto description = body.optText("description");
    // A description of nothing but spaces is stored as null, the same as an absent one.
    input.description = description && !trimmed(*description).empty() ? Json(trimmed(*description)) : Json(nullptr);
    input.deduction = deductionAmount(body);
    input.kind = requiredKind(body.optText("kind").value_or("general"));
    // Stops sent with a general task are ignored, neither checked nor stored. A visit task needs
    // at least one.
    if (input.kind == "visit") {
        input.stops = validatedStops(body.json().value("visit_locations", Json()));
        if (input.stops.empty())
            failValidation("مهمة الزيارة تحتاج موقعاً واحداً على الأقل", {"body", "visit_locations"}, "too_short");
    }
    return input;
}

// The branch comes from the employee, not from the request, so a task cannot land in a branch
// other than its assignee's. A null seriesId makes a standalone task. It opens no transaction
// itself; its callers run it inside theirs.
std::string insertAssignedTask(
    RequestContext &ctx, const AssignedTaskInput &input, const std::string &dueDate, const Json &seriesId)
{
    const std::string id = crypto::newTaskId();
    ctx.db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
                   "deduction_amount, visit_locations, recurring_series_id, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 'pending', ?, ?, ?, ?, ?, ?)",
        {id, input.employee["org_id"], input.employee["branch_id"], input.employee["id"], input.title,
            input.description, dueDate, input.kind, input.deduction, input.stops.dump(), seriesId, ctx.user().userId,
            ctx.server.clock.isoNow()});
    return id;
}

void listTasks(RequestContext &ctx)
{
    const wire::PageRequest page = ctx.page(25, 100);
    // exchange gives back the previous value, so only the first request for the chosen page fails
    // and a retry succeeds. It stands last in the condition so that requests for other pages do
    // not use up the one failure.
    if (const int failing = ctx.server.options.failingTasksPage;
        failing > 0 && page.page == failing && !ctx.server.tasksPageFailed.exchange(true))
        fail(500, "تعذر تحميل المهام");
    std::string where;
    SqlParams params;
    const AuthUser &me = ctx.user();
    if (me.isManager()) {
        std::tie(where, params) = ctx.branchScope("t.branch_id");
    } else {
        where = "(t.employee_id = ? OR (t.is_pool = 1 AND t.branch_id = ?))";
        // The OR above is in parentheses because the filters added below with AND would otherwise
        // bind only to its pool half.
        params = {me.employeeId, me.branchId};
    }
    // An empty filter counts as absent. Filters are joined with AND, so they can only narrow the
    // user's scope, and each appends its parameter in the order of its placeholder.
    if (const auto branchId = ctx.query("branch_id"); branchId && !branchId->empty()) {
        (void)ctx.requireBranch(*branchId);
        where += " AND t.branch_id = ?";
        params.emplace_back(*branchId);
    }
    if (const auto employeeId = ctx.query("employee_id"); employeeId && !employeeId->empty()) {
        (void)ctx.requireEmployee(*employeeId);
        where += " AND t.employee_id = ?";
        params.emplace_back(*employeeId);
    }
    const std::string from = " FROM tasks t WHERE " + where;
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n" + from, params).value()["n"].get<std::int64_t>();
    // Added only after the count has run, because that statement has no placeholders for a limit
    // and an offset.
    params.emplace_back(page.limit);
    params.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    // The id settles the order of tasks with equal dues; without it a task could show up on two
    // pages or on none.
    for (const Json &row : ctx.db.query("SELECT t.*" + from + " ORDER BY t.due_date, t.id LIMIT ? OFFSET ?", params))
        items.push_back(taskJson(ctx.db, row));
    Json answer = wire::pageJson(std::move(items), page, total);
    if (ctx.server.options.tasksWithoutPages)
        answer.erase("pages");
    ctx.send(answer);
}

void createTask(RequestContext &ctx)
{
    const AssignedTaskInput input = assignedTaskInput(ctx);
    const std::string dueDate = requiredInstant(ctx.body().json().value("due_date", Json()), "due_date");
    // The row is read back inside the transaction that wrote it, so the log entry and the answer
    // both show what was stored.
    const Json created
        = ctx.db.transaction([&] { return taskRow(ctx.db, insertAssignedTask(ctx, input, dueDate, nullptr)); });
    recordTaskAction(ctx, "task.create", Json(), created);
    ctx.send(taskJson(ctx.db, created));
}

void createRecurringTasks(RequestContext &ctx)
{
    const AssignedTaskInput input = assignedTaskInput(ctx);
    const Json &dates = ctx.body().json().value("due_dates", Json());
    // 366 dates are accepted; 367, an empty list and a value that is not a list all get this one
    // error.
    if (!dates.is_array() || dates.empty() || dates.size() > kMaxRecurringTasks)
        failValidation("مواعيد التكرار مطلوبة (حتى 366 موعداً)", {"body", "due_dates"}, "too_short");
    // Every date is checked before the first insert, so one bad date refuses the whole series.
    std::vector<std::string> dueDates;
    for (const Json &date : dates)
        dueDates.push_back(requiredInstant(date, "due_dates"));
    const std::string seriesId = crypto::newId();
    Json items = Json::array();
    ctx.db.transaction([&] {
        std::vector<std::string> ids;
        for (const std::string &due : dueDates)
            ids.push_back(insertAssignedTask(ctx, input, due, seriesId));
        // Read back once the whole series is written: each item counts its series.
        for (const std::string &id : ids)
            items.push_back(taskById(ctx.db, id));
    });
    ctx.send({{"items", std::move(items)}});
}

void createPoolTask(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    // A pool task has no assignee to take the branch from, so the request names it.
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const std::string title = body.nonBlankText("title");
    const std::string dueDate = requiredInstant(body.json().value("due_date", Json()), "due_date");
    const std::string mode = body.optText("reward_mode").value_or("none");
    if (mode != "none" && mode != "amount" && mode != "points")
        failValidation("نوع المكافأة غير صالح", {"body", "reward_mode"}, "enum");
    // Only the number that belongs to the chosen mode is read: with mode points, an amount sent
    // along is dropped.
    const auto amount = mode == "amount" ? body.optNumber("reward_amount_iqd") : std::nullopt;
    const auto points = mode == "points" ? body.optNumber("reward_points") : std::nullopt;
    if ((amount && !(*amount >= 0)) || (points && !(*points >= 0)))
        failValidation("قيمة المكافأة لا تكون سالبة", {"body", "reward_mode"}, "greater_than_equal");
    const auto description = body.optText("description");
    const std::string id = crypto::newTaskId();
    // The NULL employee and is_pool = 1 are what let listTasks and requireTask show the task to
    // all staff of its branch. The kind is fixed to general, so a pool task has no stops.
    ctx.db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
                   "is_pool, reward_mode, reward_amount_iqd, reward_points, deduction_amount, created_by, created_at) "
                   "VALUES (?, ?, ?, NULL, ?, ?, ?, 'pending', 'general', 1, ?, ?, ?, ?, ?, ?)",
        {id, branch["org_id"], branch["id"], title,
            description && !trimmed(*description).empty() ? SqlParam(trimmed(*description)) : SqlParam(nullptr),
            dueDate, mode, amount, points, deductionAmount(body), ctx.user().userId, ctx.server.clock.isoNow()});
    ctx.send(taskById(ctx.db, id), 201);
}

void patchTask(RequestContext &ctx)
{
    // This copy from before the edit is used to the end: it supplies the series key, the old due
    // for the offset and the before side of the log.
    const Json row = requireTask(ctx, ctx.param(1));
    const RequestBody &body = ctx.body();
    const bool manager = ctx.user().isManager();
    std::vector<std::pair<std::string, SqlParam>> changes; // this task only
    std::vector<std::pair<std::string, SqlParam>> shared; // the whole series when asked
    if (const auto status = body.optText("status")) {
        if (*status != "pending" && *status != "in_progress" && *status != "completed")
            failValidation("حالة المهمة غير صالحة", {"body", "status"}, "enum");
        // Completion is final, but sending completed again is accepted and stamps the completion
        // time anew.
        if (row["status"] == Json("completed") && *status != "completed")
            fail(409, "لا يمكن إعادة فتح مهمة مكتملة");
        changes.emplace_back("status", *status);
        if (*status == "completed") {
            // One clock reading serves both columns, so the lateness agrees with the stored time.
            const std::string now = ctx.server.clock.isoNow();
            changes.emplace_back("completed_at", now);
            // Compared as text, which orders correctly only while both are ISO strings of the same
            // layout and zone. It uses the stored due, not one sent in the same request.
            changes.emplace_back("completed_late", now > row["due_date"].get<std::string>());
        }
    }
    // Open to anyone requireTask lets through, and written to this task alone even when the scope
    // is the series.
    for (const char *key : {"completion_note", "completion_image_url"}) {
        if (const auto text = body.optText(key))
            changes.emplace_back(key, trimmed(*text));
    }
    const bool editsTask = body.has("deduction_amount") || body.has("title") || body.has("description")
        || body.has("due_date") || body.has("kind") || body.has("visit_locations");
    // Staff may report status and completion, but changing what the task asks for takes a manager.
    if (editsTask && !manager)
        failForbidden();
    if (body.has("deduction_amount"))
        shared.emplace_back("deduction_amount", deductionAmount(body));
    if (body.has("title"))
        shared.emplace_back("title", body.nonBlankText("title"));
    if (body.has("description")) {
        const std::string text = trimmed(body.optText("description").value_or(""));
        shared.emplace_back("description", text.empty() ? SqlParam(nullptr) : SqlParam(text));
    }
    // Kept out of both lists because a series does not get one common due: each of its tasks moves
    // by an offset.
    std::optional<std::string> newDue;
    if (body.has("due_date"))
        newDue = requiredInstant(body.json()["due_date"], "due_date");
    // Starts as the stored kind and is overwritten when the request names another, so the check on
    // stops below sees the kind the task will have. Turning a general task without stops into a
    // visit is refused unless the request brings a list.
    std::string kind = row["kind"].get<std::string>();
    if (body.has("kind"))
        shared.emplace_back("kind", kind = requiredKind(body.text("kind")));
    if (body.has("visit_locations"))
        shared.emplace_back("visit_locations", validatedStops(body.json()["visit_locations"]).dump());
    else if (kind == "visit" && parsedList(row["visit_locations"]).empty())
        failValidation("مهمة الزيارة تحتاج موقعاً واحداً على الأقل", {"body", "visit_locations"}, "too_short");
    if (changes.empty() && shared.empty() && !newDue)
        failValidation("لا توجد حقول للتحديث", {"body"}, "missing");
    // Asking for the series on a task that belongs to none falls back to that single task.
    const bool series
        = ctx.query("scope") == std::optional<std::string>("series") && row["recurring_series_id"].is_string();
    if (newDue && !series)
        changes.emplace_back("due_date", *newDue);
    // Column names are joined into the SQL text, so only names written in this function may reach
    // it; the values are bound. Setting status and completed_at gives "UPDATE tasks SET status =
    // ?, completed_at = ? WHERE id = ?", with the key appended last to fill the final placeholder.
    const auto apply
        = [&](const std::vector<std::pair<std::string, SqlParam>> &set, const std::string &where, const Json &key) {
              // Without this an empty list would produce an UPDATE with nothing after SET.
              if (set.empty())
                  return;
              std::string sql = "UPDATE tasks SET ";
              SqlParams params;
              for (const auto &[column, value] : set) {
                  sql += (params.empty() ? "" : ", ") + column + " = ?";
                  params.push_back(value);
              }
              params.emplace_back(key);
              ctx.db.execute(sql + " WHERE " + where, params);
          };
    ctx.db.transaction([&] {
        apply(changes, "id = ?", row["id"]);
        if (series)
            apply(shared, "recurring_series_id = ?", row["recurring_series_id"]);
        else
            apply(shared, "id = ?", row["id"]);
        if (newDue && series)
            shiftSeriesDue(ctx.db, row, *newDue);
    });
    const Json updated = taskRow(ctx.db, row["id"].get<std::string>());
    // One entry is written, for the task addressed, even when the whole series changed.
    recordTaskAction(ctx, "task.update", row, updated);
    ctx.send(taskJson(ctx.db, updated));
}

void deleteTask(RequestContext &ctx)
{
    // requireTask alone would also let in the assignee and the staff of a pool task's branch.
    ctx.requireManager();
    const Json row = requireTask(ctx, ctx.param(1));
    // Deletions are counted only while the option is on. With it set to 2, the second request
    // fails and the third goes through.
    if (const int failing = ctx.server.options.failingTaskDeletion;
        failing > 0 && ++ctx.server.taskDeletions == failing)
        fail(500, "تعذر حذف المهمة");
    const bool series
        = ctx.query("scope") == std::optional<std::string>("series") && row["recurring_series_id"].is_string();
    const std::string where = series ? "recurring_series_id = ?" : "id = ?";
    const Json key = series ? row["recurring_series_id"] : row["id"];
    // The image addresses have to be read before the rows are deleted, as nothing else here knows
    // them.
    const Json photos = ctx.db.query("SELECT completion_image_url FROM tasks WHERE " + where, {key});
    const auto deleted = ctx.db.execute("DELETE FROM tasks WHERE " + where, {key});
    // The files go last, so a failed delete leaves the tasks with their images.
    for (const Json &photo : photos)
        removeStoredUpload(ctx.server, photo["completion_image_url"]);
    recordTaskAction(ctx, "task.delete", row, Json());
    ctx.send({{"deleted_count", deleted}});
}

void uploadCompletionImage(RequestContext &ctx)
{
    const Json row = requireTask(ctx, ctx.param(1));
    // The new image is stored first, then the row points to it, and only then is the old one
    // removed, so the row does not name a file already gone.
    const std::string url = storeImageUpload(ctx, "file", "task");
    ctx.db.execute("UPDATE tasks SET completion_image_url = ? WHERE id = ?", {url, row["id"]});
    removeStoredUpload(ctx.server, row["completion_image_url"]);
    ctx.send({{"completion_image_url", url}});
}

// The haversine formula on a sphere. A difference of 0.001 degrees of latitude gives about 111
// metres, which is inside the fallback radius of 150.
double distanceMeters(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double kEarthRadius = 6371000.0;
    const double toRad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * toRad;
    const double dLng = (lng2 - lng1) * toRad;
    // The cosines shrink the longitude part away from the equator: at 60 degrees north a degree of
    // longitude is about half as long.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * toRad) * std::cos(lat2 * toRad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * kEarthRadius * std::asin(std::sqrt(a));
}

// The assignee arrives at a stop: inside its radius, with a face photo. The first arrival of the work day is also
// the day's check-in. The stops never complete the task: the assignee or a manager does.
void visitCheckIn(RequestContext &ctx)
{
    // The body is read and the photo decoded before the transaction opens, so that work does not
    // prolong it.
    const RequestBody &body = ctx.body();
    const std::string locationId = body.nonBlankText("location_id");
    const double lat = body.number("lat");
    const double lng = body.number("lng");
    std::string photo;
    if (!base64Decode(body.nonBlankText("image_base64"), photo) || !isWellFormedJpeg(photo))
        fail(400, "صورة الوجه غير صالحة");
    // The stops visited are read and written in one transaction, so two arrivals at once both count, once each.
    bool attendance = false;
    const std::string taskId = ctx.db.transaction([&] {
        const Json row = requireTask(ctx, ctx.param(1));
        // requireTask also admits managers and pool staff, so the assignee is checked separately.
        if (row["employee_id"] != Json(ctx.user().employeeId) || ctx.user().employeeId.empty())
            failForbidden("تسجيل الوصول للموظف المكلف بالمهمة فقط");
        if (row["status"] == Json("completed"))
            fail(409, "المهمة مكتملة");
        const Json stops = parsedList(row["visit_locations"]);
        Json visited = parsedList(row["visited_location_ids"]);
        const auto stop
            = std::find_if(stops.begin(), stops.end(), [&](const Json &s) { return s["id"] == locationId; });
        if (stop == stops.end())
            failNotFound("موقع الزيارة غير موجود في هذه المهمة");
        if (std::find(visited.begin(), visited.end(), Json(locationId)) != visited.end())
            fail(409, "تم تسجيل الوصول إلى هذا الموقع من قبل");
        // The comparison is strict, so an arrival exactly on the edge of the radius counts.
        if (distanceMeters(lat, lng, (*stop)["lat"].get<double>(), (*stop)["lng"].get<double>())
            > (*stop)["radius_meters"].get<double>())
            fail(422, "أنت خارج نطاق موقع الزيارة");
        visited.push_back(locationId);
        ctx.db.execute("UPDATE tasks SET visited_location_ids = ?, status = 'in_progress' WHERE id = ?",
            {visited.dump(), row["id"]});
        // Runs inside the same transaction as the stop, so the arrival and the day's attendance
        // are written together. The result tells whether this arrival made the check-in, which
        // picks the message below.
        attendance = recordCheckInIfAbsent(
            ctx.db, ctx.server.clock, ctx.requireEmployee(ctx.user().employeeId), lat, lng, ctx.user().userId);
        return row["id"].get<std::string>();
    });
    Json answer = taskById(ctx.db, taskId);
    answer["attendance_recorded"] = attendance;
    answer["message"] = attendance ? "تم تسجيل الوصول إلى الموقع وتسجيل حضور اليوم" : "تم تسجيل الوصول إلى الموقع";
    ctx.send(answer);
}

} // namespace

void tasksRoutes(Router &router)
{
    router.get(R"(/tasks)", listTasks);
    router.post(R"(/tasks)", createTask);
    router.post(R"(/tasks/recurring)", createRecurringTasks);
    router.post(R"(/tasks/pool)", createPoolTask);
    // The captured id is what the handlers read as ctx.param(1). It cannot contain a slash, which
    // keeps the longer paths below apart from it. The fixed paths recurring and pool are POST
    // only, and no POST route takes a bare id, so they do not collide.
    router.get(
        R"(/tasks/([^/]+))", [](RequestContext &ctx) { ctx.send(taskJson(ctx.db, requireTask(ctx, ctx.param(1)))); });
    router.patch(R"(/tasks/([^/]+))", patchTask);
    router.del(R"(/tasks/([^/]+))", deleteTask);
    router.post(R"(/tasks/([^/]+)/completion-image)", uploadCompletionImage);
    router.post(R"(/tasks/([^/]+)/visit/checkin)", visitCheckIn);
}

} // namespace devserver
