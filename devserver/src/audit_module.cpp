/*
 * Keeps the action log of branch administrators and serves it to organisation administrators. A
 * change is reported through recordBranchAdminAction, which drops it unless the signed-in user is
 * a branch administrator, looks up the actor and hands over to insert; the demo seed calls insert
 * directly with times of its own. Reading goes through listActions, which turns a period and a
 * date into a range of timestamps, counts and pages the matching rows and shapes them with
 * rowJson. Both sides meet in the branch_admin_actions table.
 */
#include "api_error.h"
#include "audit_log.h"
#include "crypto.h"
#include "employee_records.h"
#include "module.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

namespace {

constexpr int kDefaultPageSize = 30;

void migrate(Database &db)
{
    db.script(schema::audit);
}

// The log's keys: "employee.update" is stored as the action "update" of the entity type "employees".
std::string actionKey(const std::string &action)
{
    // Cuts at the first dot only: "a.b.c" gives "b.c", and a name without a dot is kept whole. The
    // dropped prefix is not compared with the entity type.
    const auto dot = action.find('.');
    return dot == std::string::npos ? action : action.substr(dot + 1);
}

std::string entityTypeKey(const std::string &type)
{
    if (type == "employee")
        return "employees";
    if (type == "task")
        return "tasks";
    if (type == "payout")
        return "finance_payout";
    if (type == "leave")
        return "leaves";
    // A type without a mapping is stored as it came.
    return type;
}

void insert(
    Database &db, const std::string &orgId, const Json &actor, const AuditEntry &entry, const std::string &createdAt)
{
    // A null snapshot becomes SQL NULL; dumping it would store the text "null" instead.
    const auto text = [](const Json &value) { return value.is_null() ? SqlParam(nullptr) : SqlParam(value.dump()); };
    const Json &employee = entry.employee;
    // The actor's and the employee's names are copied into the row, and listActions reads this
    // table alone, so an entry goes on showing them as they were when it was written.
    db.execute("INSERT INTO branch_admin_actions (id, org_id, actor_user_id, actor_email, actor_name, action, "
               "entity_type, entity_id, entity_label, employee_number, employee_name, before_json, after_json, "
               "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {crypto::newId(), orgId, actor["id"], actor["email"], actor["full_name"], actionKey(entry.action),
            entityTypeKey(entry.entityType), entry.entityId, entry.entityLabel,
            employee.is_null() ? Json() : employee["employee_number"],
            employee.is_null() ? Json() : employee["full_name"], text(entry.before), text(entry.after), createdAt});
}

Json rowJson(const Json &row)
{
    const auto object = [](const Json &text) {
        if (!text.is_string())
            return Json();
        // The last argument turns parse exceptions off: bad text gives a discarded value, which is
        // not an object, so it is answered as null instead of failing the whole page.
        Json value = Json::parse(text.get<std::string>(), nullptr, false);
        return value.is_object() ? value : Json();
    };
    Json out = Json::object();
    for (const char *key : {"id", "created_at", "actor_email", "actor_name", "action", "entity_type", "entity_id",
             "entity_label", "employee_number", "employee_name"})
        out[key] = row[key];
    out["before"] = object(row["before_json"]);
    out["after"] = object(row["after_json"]);
    return out;
}

// The organisation days [first, last] of the period that holds `date`; weeks start on Sunday.
std::pair<std::string, std::string> periodDays(const std::string &period, const std::string &date)
{
    if (period == "today")
        return {date, date};
    if (period == "week") {
        // The remainder is the number of days since Sunday: 0 leaves a Sunday in place, 3 takes a
        // Wednesday back three days.
        const std::string first = employees::addDays(date, -(wire::weekdayOf(date) % 7));
        return {first, employees::addDays(first, 6)};
    }
    if (period == "month") {
        const std::string first = date.substr(0, 8) + "01";
        // 31 days after the 1st always lands in the next month: from 1 February of a leap year it
        // reaches 3 March, which is cut back to 1 March, and the day before that is 29 February.
        const std::string nextMonth = employees::addDays(first, 31).substr(0, 8) + "01";
        return {first, employees::addDays(nextMonth, -1)};
    }
    failValidation("period يجب أن يكون today أو week أو month", {"query", "period"});
}

void listActions(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    // Only an absent date is today's; an empty one is refused.
    const std::string date
        = *ctx.queryDate("date", {"date يجب أن يكون بالشكل yyyy-MM-dd", DateQuery::Absent::today, false, false});
    const auto [first, last] = periodDays(ctx.query("period").value_or("today"), date);
    const auto page = ctx.page(kDefaultPageSize, 100);
    // The upper bound is the midnight after the last day and is itself excluded, so the last day
    // counts in full and an entry made exactly at that midnight belongs to the next period.
    const SqlParams range {ctx.user().orgId, wire::isoFromOrgWall(first, "00:00"),
        wire::isoFromOrgWall(employees::addDays(last, 1), "00:00")};
    const std::string where = " FROM branch_admin_actions WHERE org_id = ? AND created_at >= ? AND created_at < ?";
    // COUNT(*) gives one row even when nothing matches, so value() has a row to read. Sharing the
    // condition and its parameters keeps the total in step with the page.
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n" + where, range).value()["n"].get<std::int64_t>();
    SqlParams params = range;
    params.emplace_back(page.limit);
    params.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    // rowid settles equal timestamps, the later insert first, so such rows keep a fixed order from
    // one page to the next.
    for (const auto &row :
        ctx.db.query("SELECT *" + where + " ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?", params))
        items.push_back(rowJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total));
}

void seedActions(DemoSeed &seed)
{
    const auto actor
        = seed.db.queryOne("SELECT id, email, full_name FROM users WHERE id = ?", {seed.branchAdminUserId});
    // Both entries need the actor, and the second employee is indexed below.
    if (!actor || seed.employees.size() < 2)
        return;
    const Json &first = seed.employees[0];
    const Json &second = seed.employees[1];
    insert(seed.db, seed.orgId, *actor,
        {"employee.update", "employee", first["id"].get<std::string>(), first["full_name"].get<std::string>(), first,
            Json {{"job_title", "محاسب"}}, Json {{"job_title", first["job_title"]}}},
        wire::isoFromOrgWall(seed.clock.orgDate(), "08:15"));
    insert(seed.db, seed.orgId, *actor,
        {"leave.create", "leave", crypto::newId(), second["full_name"].get<std::string>(), second, nullptr,
            Json {{"start_date", seed.clock.orgDate(2)}, {"end_date", seed.clock.orgDate(2)}}},
        wire::isoFromOrgWall(seed.clock.orgDate(-1), "13:40"));
}

} // namespace

void recordBranchAdminAction(RequestContext &ctx, const AuditEntry &entry)
{
    if (!ctx.user().isBranchAdmin())
        return;
    const auto actor = ctx.db.queryOne("SELECT id, email, full_name FROM users WHERE id = ?", {ctx.user().userId});
    // Without a users row there is no actor to name, and the change goes unlogged without an
    // error.
    if (actor)
        insert(ctx.db, ctx.user().orgId, *actor, entry, ctx.server.clock.isoNow());
}

Module auditModule()
{
    Module module;
    module.name = "audit";
    module.migrate = migrate;
    module.seedDemo = seedActions;
    module.routes = [](Router &router) { router.get(R"(/audit/branch-admin-actions)", listActions); };
    return module;
}

} // namespace devserver
