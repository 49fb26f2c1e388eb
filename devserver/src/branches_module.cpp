/*
 * Serves an organisation's branches: a paged list, a single read, creation, partial update and
 * removal, along with the table script and demo rows. Branches go out through kBranchSelect and
 * branchJson, so lists, reads and writes answer with the same fields, and a write reads its row
 * back instead of echoing the request. Creating and deleting need the organisation administrator,
 * updating needs a manager, and a request that names a branch passes requireBranch before its data
 * is touched. Input is checked before the SQL that stores it runs.
 */
#include "api_error.h"
#include "crypto.h"
#include "module.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

#include <algorithm>
#include <array>

namespace devserver {

namespace {

// Checked in patchBranch alone: createBranch does not write the mode or terminal columns, so a new
// branch starts with what the table gives them.
constexpr std::array kAttendanceModes = {"mobile", "terminal", "hybrid"};
// Each name is at once the request key, the answer key and the column name, and patchBranch joins
// it into SQL text. An entry must therefore be an existing column of branches.
constexpr std::array kModeKeys
    = {"employees_attendance_mode", "delegates_attendance_mode", "branch_admins_attendance_mode"};
constexpr std::array kTerminalKeys
    = {"terminal_punch_min_gap_minutes", "terminal_check_in_window_minutes", "terminal_check_out_window_minutes"};

// Callers append their own WHERE and ORDER BY, so the alias b has to stay. The count covers active
// staff without proxy rows and is 0, not a missing row, for a branch without employees.
constexpr const char *kBranchSelect = R"sql(
    SELECT b.*, (SELECT COUNT(*) FROM employees e
                 WHERE e.branch_id = b.id AND e.is_active = 1 AND e.is_branch_admin_proxy = 0) AS employee_count
    FROM branches b)sql";

// Needs a row from kBranchSelect, since employee_count comes from its subquery and not from the
// branches table itself.
Json branchJson(const Json &row)
{
    Json branch = Json::object();
    branch["id"] = row["id"];
    branch["name"] = row["name"];
    branch["address"] = row["address"];
    branch["employee_count"] = row["employee_count"];
    branch["is_active"] = wire::flag(row, "is_active");
    branch["is_main"] = wire::flag(row, "is_main");
    branch["latitude"] = row["latitude"];
    branch["longitude"] = row["longitude"];
    branch["radius_meters"] = row["radius_meters"];
    for (const char *key : kModeKeys)
        branch[key] = row[key];
    for (const char *key : kTerminalKeys)
        branch[key] = row[key];
    branch["created_at"] = row["created_at"];
    return branch;
}

Json loadBranch(Database &db, const std::string &id)
{
    // Deleted by another request since the write: the 404 the other writes give.
    const auto row = db.queryOne(std::string(kBranchSelect) + " WHERE b.id = ?", {id});
    // failNotFound must not return, because the row is dereferenced right after it.
    if (!row)
        failNotFound("الفرع غير موجود");
    return branchJson(*row);
}

void checkCoordinates(const RequestBody &body, const char *key, double limit)
{
    // An absent value passes, which lets a patch leave the coordinate out. The limits themselves
    // are accepted: 90 is a valid latitude, 90.1 is not.
    if (const auto value = body.optNumber(key); value && (*value < -limit || *value > limit))
        failValidation("قيمة \"" + std::string(key) + "\" خارج النطاق", {"body", key});
}

void checkRadius(const RequestBody &body)
{
    // As with the coordinates, an absent radius passes, and both 5 and 500 are allowed.
    if (const auto radius = body.optNumber("radius_meters"); radius && (*radius < 5 || *radius > 500))
        failValidation("نصف قطر النطاق يجب أن يكون بين 5 و 500 متر", {"body", "radius_meters"});
}

// At least two characters (code points, not bytes) once trimmed.
std::string branchName(const RequestBody &body)
{
    std::string name = body.nonBlankText("name");
    // In UTF-8 the follow-up bytes of a character have the form 10xxxxxx; skipping them counts
    // characters. One Arabic letter takes two bytes but counts as 1 and is refused, while two
    // letters count as 2.
    const auto characters = std::count_if(
        name.begin(), name.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; });
    if (characters < 2)
        failValidation("اسم الفرع يجب أن يكون حرفين على الأقل", {"body", "name"});
    return name;
}

void listBranches(RequestContext &ctx)
{
    const auto page = ctx.page(20, 500);
    // The scope's condition limits both the count and the page to the branches this user may see,
    // so the total reveals no others.
    const auto [where, params] = ctx.branchScope("b.id");
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM branches b WHERE " + where, params).value()["n"];
    // Copied so that the limit and offset can follow the scope's values in placeholder order.
    SqlParams pageParams = params;
    pageParams.emplace_back(page.limit);
    pageParams.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    // The main branch comes first. The id settles equal creation times, so a branch does not
    // change pages between two requests.
    for (const auto &row : ctx.db.query(std::string(kBranchSelect) + " WHERE " + where
                 + " ORDER BY b.is_main DESC, b.created_at, b.id LIMIT ? OFFSET ?",
             pageParams))
        items.push_back(branchJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total.get<std::int64_t>()));
}

void createBranch(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const auto &body = ctx.body();
    const std::string name = branchName(body);
    const double latitude = body.number("latitude");
    const double longitude = body.number("longitude");
    checkCoordinates(body, "latitude", 90);
    checkCoordinates(body, "longitude", 180);
    checkRadius(body);
    // Generated here and not by the database, so the new row can be read back by its id for the
    // answer.
    const std::string id = crypto::newId();
    ctx.db.execute("INSERT INTO branches (id, org_id, name, address, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, ctx.user().orgId, name, trimmed(body.optText("address").value_or("")), latitude, longitude,
            body.number("radius_meters"), ctx.server.clock.isoNow()});
    ctx.send(loadBranch(ctx.db, id), 201);
}

void patchBranch(RequestContext &ctx)
{
    ctx.requireManager();
    const std::string id = ctx.param(1);
    (void)ctx.requireBranch(id);
    const auto &body = ctx.body();
    // assignments and params grow together through set, one placeholder per value: a name and a
    // radius give "name = ?, radius_meters = ?". The column goes into the SQL as text, so set may
    // be given names fixed in the code but never a key taken from the request.
    std::string assignments;
    SqlParams params;
    const auto set = [&](const char *column, SqlParam value) {
        assignments += (assignments.empty() ? "" : ", ") + std::string(column) + " = ?";
        params.push_back(std::move(value));
    };
    if (body.has("name"))
        set("name", branchName(body));
    if (body.has("address"))
        set("address", trimmed(body.optText("address").value_or("")));
    // These checks ignore absent values, so they can run ahead of the loop that picks out which of
    // the three keys were sent.
    checkCoordinates(body, "latitude", 90);
    checkCoordinates(body, "longitude", 180);
    checkRadius(body);
    for (const char *key : {"latitude", "longitude", "radius_meters"})
        if (body.has(key))
            set(key, body.optNumber(key));
    if (body.has("is_active"))
        set("is_active", body.boolean("is_active"));
    for (const char *key : kModeKeys) {
        if (!body.has(key))
            continue;
        const std::string mode = body.text(key);
        // The list holds C strings, but comparing them with a std::string compares the characters,
        // not the addresses.
        if (std::find(kAttendanceModes.begin(), kAttendanceModes.end(), mode) == kAttendanceModes.end())
            failValidation("طريقة الحضور يجب أن تكون mobile أو terminal أو hybrid", {"body", key}, "enum");
        set(key, mode);
    }
    for (const char *key : kTerminalKeys) {
        if (!body.has(key))
            continue;
        const auto minutes = body.integer(key);
        // 1440 minutes are a full day; 0 and 1440 are both accepted.
        if (minutes < 0 || minutes > 1440)
            failValidation("عدد الدقائق يجب أن يكون بين 0 و 1440", {"body", key});
        set(key, static_cast<long long>(minutes));
    }
    // A patch without known keys writes nothing and answers with the branch as it is; without this
    // test the UPDATE would have an empty SET and fail.
    if (!assignments.empty()) {
        // Added last because the id's placeholder stands after those of the assignments.
        params.emplace_back(id);
        ctx.db.execute("UPDATE branches SET " + assignments + " WHERE id = ?", params);
    }
    ctx.send(loadBranch(ctx.db, id));
}

// Removes the branch with everything tied to it: its staff with their accounts, attendance, leaves, tasks and pay
// records, its terminal, rules and instant requests. A branch administrator keeps his account and his other
// branches; his proxy row in this branch goes with it.
void deleteBranch(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const std::string id = ctx.param(1);
    (void)ctx.requireBranch(id);
    // One transaction, so that a failing statement does not leave a branch with half of its
    // records gone.
    ctx.db.transaction([&] {
        const SqlParams branch {id};
        // Must run before the employees are deleted: the subquery finds the accounts through their
        // rows and would find none afterwards. The role and proxy conditions are what spare the
        // administrators' accounts.
        ctx.db.execute("DELETE FROM users WHERE role = 'employee' AND id IN "
                       "(SELECT user_id FROM employees WHERE branch_id = ? AND user_id IS NOT NULL "
                       "AND is_branch_admin_proxy = 0)",
            branch);
        // Deleting by branch_id also reaches rows recorded in this branch for someone whose
        // employee row belongs to another one.
        ctx.db.execute("DELETE FROM tasks WHERE branch_id = ?", branch);
        ctx.db.execute("DELETE FROM attendance WHERE branch_id = ?", branch);
        ctx.db.execute("DELETE FROM leave_requests WHERE branch_id = ?", branch);
        // Attendance, leaves and pay records of the staff go with their rows.
        ctx.db.execute("DELETE FROM employees WHERE branch_id = ?", branch);
        ctx.db.execute("DELETE FROM branch_admin_branches WHERE branch_id = ?", branch);
        // The branch goes last, once the rows that carry its id have been removed.
        ctx.db.execute("DELETE FROM branches WHERE id = ?", branch);
    });
    ctx.noContent();
}

} // namespace

Module branchesModule()
{
    Module module;
    module.name = "branches";
    module.migrate = [](Database &db) { db.script(schema::branches); };
    module.seedDemo = [](DemoSeed &seed) {
        // Both ids are kept in the seed for use beyond this function; the two later branches get
        // ids that are not kept.
        seed.mainBranchId = crypto::newId();
        seed.secondBranchId = crypto::newId();
        // Leaves is_active out, so these branches take the table's own value for it. The values
        // below must follow the order of this column list.
        const auto insert = "INSERT INTO branches (id, org_id, name, address, is_main, latitude, longitude, "
                            "radius_meters, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
        seed.db.execute(insert,
            {seed.mainBranchId, seed.orgId, "الفرع الرئيسي - المنصور", "بغداد، المنصور، شارع الأميرات", 1, 33.3152,
                44.3661, 150.0, wire::isoUtc(seed.clock.now() - std::chrono::hours(24 * 90))});
        seed.db.execute(insert,
            {seed.secondBranchId, seed.orgId, "فرع الكرادة", "بغداد، الكرادة داخل، قرب ساحة كهرمانة", 0, 33.3039,
                44.4212, 200.0, wire::isoUtc(seed.clock.now() - std::chrono::hours(24 * 60))});
        // One branch without an address and one closed branch, for the branch list.
        seed.db.execute(insert,
            {crypto::newId(), seed.orgId, "فرع زيونة", "", 0, 33.3306, 44.4497, 150.0,
                wire::isoUtc(seed.clock.now() - std::chrono::hours(24 * 30))});
        // Needs its own statement because it sets is_active; is_main and is_active are the two
        // literal zeros among the placeholders.
        seed.db.execute("INSERT INTO branches (id, org_id, name, address, is_main, is_active, latitude, longitude, "
                        "radius_meters, created_at) VALUES (?, ?, ?, ?, 0, 0, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, "فرع البياع", "بغداد، البياع، الشارع التجاري", 33.2636, 44.3425, 150.0,
                wire::isoUtc(seed.clock.now() - std::chrono::hours(24 * 20))});
    };
    module.routes = [](Router &router) {
        router.get(R"(/branches)", listBranches);
        router.post(R"(/branches)", createBranch);
        // requireBranch is called for its check alone; the answer needs the second read, which
        // adds the employee count.
        router.get(R"(/branches/([^/]+))", [](RequestContext &ctx) {
            (void)ctx.requireBranch(ctx.param(1));
            ctx.send(loadBranch(ctx.db, ctx.param(1)));
        });
        router.patch(R"(/branches/([^/]+))", patchBranch);
        router.del(R"(/branches/([^/]+))", deleteBranch);
    };
    return module;
}

} // namespace devserver
