/*
 * Serves the HTTP routes with which an organisation manager lists, creates, changes and deletes
 * branch administrators, and through which an administrator can reach some of his own profile. An
 * administrator is spread over three places: the users row, his branch links, and a proxy employee
 * row that carries pay and attendance. Handlers first check the role, then load the account
 * through requireAdmin, which binds it to the caller's organisation. Changes that touch several of
 * these tables run in one transaction. Most answers are then built from a fresh read by adminJson
 * or attendanceProfile, so they show what was stored.
 */
#include "account_permissions.h"
#include "api_error.h"
#include "audit_log.h"
#include "body_limits.h"
#include "crypto.h"
#include "employee_records.h"
#include "module.h"
#include "router.h"
#include "uploads.h"
#include "wire.h"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

// Counted in characters by passwordHash. Its error message spells out the number 6, so the two
// must be changed together.
constexpr int kMinPasswordLength = 6;

// The lambda takes an unsigned char because tolower is undefined for negative values, which bytes
// above 0x7F would be as plain char on many platforms.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Finds the employee by the account alone and does not test is_branch_admin_proxy, unlike the
// deletion in deleteAdmin. Empty when the account has no employee row.
std::optional<Json> proxyOf(Database &db, const Json &userId)
{
    return db.queryOne("SELECT * FROM employees WHERE user_id = ?", {userId});
}

// Joins the account, its branches and the proxy's details into the one shape that the list,
// create, patch and image routes return.
Json adminJson(Database &db, const Json &user)
{
    const auto proxy = proxyOf(db, user["id"]);
    Json branchIds = Json::array();
    Json branchNames = Json::array();
    // The main branch comes first, then the rest by name. Ids and names are pushed in the same
    // pass, so equal positions in the two arrays belong to the same branch.
    for (const auto &branch : db.query("SELECT b.id, b.name FROM branch_admin_branches l JOIN branches b ON "
                                       "b.id = l.branch_id WHERE l.user_id = ? ORDER BY b.is_main DESC, b.name",
             {user["id"]})) {
        branchIds.push_back(branch["id"]);
        branchNames.push_back(branch["name"]);
    }
    const bool attendance = wire::flag(user, "attendance_enabled");
    const bool tasks = wire::flag(user, "tasks_enabled");
    // Without a proxy this is an empty object, and the value() calls below then supply their
    // defaults, such as "monthly" and 0. A default applies when the key is absent, not when it is
    // present with null.
    const Json detail = proxy ? employees::detailJson(db, *proxy) : Json::object();
    Json out = Json::object();
    out["id"] = user["id"];
    out["branch_ids"] = branchIds;
    out["branch_names"] = branchNames;
    out["email"] = user["email"];
    out["full_name"] = user["full_name"];
    out["phone"] = user["phone"];
    out["profile_image_url"] = user["profile_image_url"];
    out["attendance_enabled"] = attendance;
    out["attendance_face_registered"] = proxy && wire::flag(*proxy, "face_encoding_saved");
    out["tasks_enabled"] = tasks;
    out["salary_type"] = detail.value("salary_type", Json("monthly"));
    out["salary"] = detail.value("salary", Json(0));
    out["first_salary_payout_at"] = detail.value("first_salary_payout_at", Json());
    // The id is shown only while attendance or tasks are on. A new administrator has a proxy from
    // the start but gets null here until one of them is enabled.
    out["proxy_employee_id"] = proxy && (attendance || tasks) ? (*proxy)["id"] : Json();
    for (const char *key : {"work_start_time", "work_end_time", "effective_work_start_time", "effective_work_end_time"})
        out[key] = detail.value(key, Json());
    out["is_active"] = wire::flag(user, "is_active");
    out["created_at"] = user["created_at"];
    return out;
}

// A branch administrator of the manager's organisation.
Json requireAdmin(RequestContext &ctx, const std::string &userId)
{
    // The organisation is part of the query, so an id from another organisation gives the same
    // "not found" as one that does not exist. The same goes for a user with another role.
    auto user = ctx.db.queryOne(
        "SELECT * FROM users WHERE id = ? AND role = 'branch_admin' AND org_id = ?", {userId, ctx.user().orgId});
    if (!user)
        failNotFound("مدير الفرع غير موجود");
    return std::move(*user);
}

// The organisation manager, or the administrator himself for his own profiles.
Json requireAdminOrSelf(RequestContext &ctx, const std::string &userId)
{
    // Only the role check is waived for one's own id. requireAdmin still runs, so a user who is
    // not a branch administrator finds no profile under his own id.
    if (ctx.user().userId != userId)
        ctx.requireRole({roles::orgAdmin});
    return requireAdmin(ctx, userId);
}

// Returns trimmed, distinct branch ids in the order sent, and at least one of them. The order
// matters because callers use the first as the proxy's branch.
std::vector<std::string> branchIds(RequestContext &ctx, const RequestBody &body)
{
    const Json &value = body.json().at("branch_ids");
    if (!value.is_array())
        failValidation("الحقل \"branch_ids\" يجب أن يكون قائمة", {"body", "branch_ids"}, "list_type");
    std::vector<std::string> ids;
    for (const Json &element : value) {
        // An element that is not a string becomes empty text, so wrong types and blank ids share
        // one rejection.
        const std::string id = element.is_string() ? trimmed(element.get<std::string>()) : std::string();
        if (id.empty())
            failValidation("معرف فرع غير صالح", {"body", "branch_ids"}, "string_type");
        (void)ctx.requireBranch(id);
        // Keeps the first occurrence: a list of B, A, B becomes B, A. Without this linkBranches
        // would insert the same pair twice.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    if (ids.empty())
        failValidation("اختر فرعاً واحداً على الأقل", {"body", "branch_ids"});
    return ids;
}

// The address is lower-cased before it is tested, looked up and returned for storing, so the three
// steps see the same text. patchAdmin passes the user's own id as the exception, which lets him
// send his current address again without a conflict.
std::string requireFreeEmail(RequestContext &ctx, const RequestBody &body, const std::string &exceptUserId)
{
    const std::string email = lower(body.nonBlankText("email"));
    if (!looksLikeEmail(email))
        failValidation("البريد الإلكتروني غير صالح", {"body", "email"});
    if (ctx.db.queryOne("SELECT id FROM users WHERE email = ? AND id != ?", {email, exceptUserId}))
        fail(409, "البريد الإلكتروني مستخدم من قبل");
    return email;
}

// Enforces the minimum and returns the hash, so callers do not handle storing the plain text. Six
// Arabic letters take twelve bytes but count as six and are accepted.
std::string passwordHash(RequestContext &ctx, const std::string &password)
{
    // Characters, not UTF-8 bytes: a continuation byte starts no character.
    const auto characters = std::count_if(
        password.begin(), password.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
    if (characters < kMinPasswordLength)
        failValidation("كلمة المرور يجب أن تكون 6 أحرف على الأقل", {"body", "password"}, "string_too_short");
    return crypto::hashPassword(password, ctx.server.options.passwordHashIterations);
}

// Replaces the whole set of links instead of merging. Between the delete and the inserts the
// administrator has no branch, so it must run inside a transaction, as both callers do.
void linkBranches(Database &db, const std::string &userId, const std::vector<std::string> &ids)
{
    db.execute("DELETE FROM branch_admin_branches WHERE user_id = ?", {userId});
    for (const auto &id : ids)
        db.execute("INSERT INTO branch_admin_branches (user_id, branch_id) VALUES (?, ?)", {userId, id});
}

// The proxy employee's pay fields from the administrator's body ("salary", "salary_type",
// "first_salary_payout_at").
Json payFields(const RequestBody &body)
{
    // Copies just the keys that were sent, so a partial update leaves the other pay fields out. A
    // key sent as null is still copied, because leaving out and clearing are different requests.
    Json fields = Json::object();
    for (const char *key : {"salary", "salary_type", "first_salary_payout_at"})
        if (body.has(key))
            fields[key] = body.json().at(key);
    return fields;
}

void listAdmins(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    std::string sql = "SELECT u.* FROM users u WHERE u.role = 'branch_admin' AND u.org_id = ?";
    SqlParams params {ctx.user().orgId};
    // A blank branch_id counts as no filter. Any other value must pass requireBranch before it is
    // used.
    if (const auto branchId = ctx.query("branch_id"); branchId && !trimmed(*branchId).empty()) {
        (void)ctx.requireBranch(trimmed(*branchId));
        // A subquery keeps one row per administrator. Its placeholder comes second in the text, so
        // its parameter must be added after the organisation id.
        sql += " AND u.id IN (SELECT user_id FROM branch_admin_branches WHERE branch_id = ?)";
        params.emplace_back(trimmed(*branchId));
    }
    Json admins = Json::array();
    // Accounts created at the same instant are ordered by rowid, which keeps the list stable
    // between calls.
    for (const auto &user : ctx.db.query(sql + " ORDER BY u.created_at, u.rowid", params))
        admins.push_back(adminJson(ctx.db, user));
    ctx.send(admins);
}

// Normalises the address as requireFreeEmail does, so both look for the same text. It answers only
// whether the address is taken, not whether it is well formed, and reserves nothing: the saving
// routes check again.
void checkEmail(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const std::string email = lower(trimmed(ctx.query("email").value_or("")));
    if (email.empty())
        failValidation("البريد الإلكتروني مطلوب", {"query", "email"}, "missing");
    const std::string exclude = trimmed(ctx.query("exclude_user_id").value_or(""));
    const bool taken
        = ctx.db.queryOne("SELECT id FROM users WHERE email = ? AND id != ?", {email, exclude}).has_value();
    ctx.send(Json {{"available", !taken}});
}

// Input is checked and the password hashed before the transaction opens, so a rejected request has
// written nothing. The answer is read back afterwards through requireAdmin.
void createAdmin(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const auto &body = ctx.body();
    const std::string email = requireFreeEmail(ctx, body, {});
    const std::string hash = passwordHash(ctx, body.text("password"));
    const auto ids = branchIds(ctx, body);
    const std::string fullName = body.nonBlankText("full_name");
    const auto phone = body.optText("phone");
    const std::string userId = crypto::newId();
    // The account, its links, the proxy and the pay fields belong together. A failure part of the
    // way must not leave an administrator without the employee record that holds his salary.
    ctx.db.transaction([&] {
        const auto now = ctx.server.clock.isoNow();
        // Attendance and tasks start switched off although the proxy is created at once. Switching
        // attendance on later then finds the existing record.
        ctx.db.execute("INSERT INTO users (id, org_id, role, email, password_hash, full_name, phone, "
                       "can_manage_leaves, attendance_enabled, tasks_enabled, created_at) "
                       "VALUES (?, ?, 'branch_admin', ?, ?, ?, ?, 1, 0, 0, ?)",
            {userId, ctx.user().orgId, email, hash, fullName,
                phone && !trimmed(*phone).empty() ? SqlParam(trimmed(*phone)) : nullptr, now});
        linkBranches(ctx.db, userId, ids);
        const std::string proxyId = crypto::newId();
        // The proxy belongs to one branch even when the administrator has several, and the first
        // id sent decides which.
        ctx.db.execute("INSERT INTO employees (id, org_id, branch_id, user_id, full_name, is_branch_admin_proxy, "
                       "created_at) VALUES (?, ?, ?, ?, ?, 1, ?)",
            {proxyId, ctx.user().orgId, ids.front(), userId, fullName, now});
        // Pay goes through the same routine as other employee fields and needs the row inserted
        // just above.
        employees::applyFields(ctx.db, proxyId, RequestBody(payFields(body)));
    });
    ctx.send(adminJson(ctx.db, requireAdmin(ctx, userId)));
}

// Each field is handled only if it was sent. Fields kept on both the account and the proxy, such
// as the name and the active flag, are written to both so that they do not drift apart.
void patchAdmin(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    // This copy is taken before any change, and the e-mail comparison below depends on it still
    // holding the old address.
    const Json user = requireAdmin(ctx, ctx.param(1));
    const std::string userId = user["id"].get<std::string>();
    const auto &body = ctx.body();
    ctx.db.transaction([&] {
        bool credentials = false;
        if (body.has("email")) {
            const std::string email = requireFreeEmail(ctx, body, userId);
            // Sending the current address again is not a change of credentials. A password that is
            // sent counts as one even if it equals the old one.
            credentials = user["email"] != Json(email);
            ctx.db.execute("UPDATE users SET email = ? WHERE id = ?", {email, userId});
        }
        if (const auto password = body.optText("password")) {
            ctx.db.execute("UPDATE users SET password_hash = ? WHERE id = ?", {passwordHash(ctx, *password), userId});
            credentials = true;
        }
        if (body.has("branch_ids")) {
            const auto ids = branchIds(ctx, body);
            // The links must be replaced before the update below, whose subquery reads the new
            // set.
            linkBranches(ctx.db, userId, ids);
            // The proxy moves only if its branch is no longer linked. In branch B it stays there
            // for a new list A, B, but goes to A for a list A, C.
            ctx.db.execute("UPDATE employees SET branch_id = ? WHERE user_id = ? AND branch_id NOT IN (SELECT "
                           "branch_id FROM branch_admin_branches WHERE user_id = ?)",
                {ids.front(), userId, userId});
        }
        if (body.has("full_name")) {
            const std::string name = body.nonBlankText("full_name");
            ctx.db.execute("UPDATE users SET full_name = ? WHERE id = ?", {name, userId});
            ctx.db.execute("UPDATE employees SET full_name = ? WHERE user_id = ?", {name, userId});
        }
        if (body.has("phone")) {
            // A null or blank phone clears the column to NULL instead of storing empty text.
            const std::string phone = trimmed(body.optText("phone").value_or(""));
            ctx.db.execute("UPDATE users SET phone = ? WHERE id = ?",
                {phone.empty() ? SqlParam(nullptr) : SqlParam(phone), userId});
        }
        if (body.has("is_active")) {
            const bool active = body.boolean("is_active");
            ctx.db.execute("UPDATE users SET is_active = ? WHERE id = ?", {active, userId});
            ctx.db.execute("UPDATE employees SET is_active = ? WHERE user_id = ?", {active, userId});
        }
        // Runs even when no pay field was sent, with an empty object. An account without a proxy
        // skips it, and pay fields sent for it are then not stored.
        if (const auto proxy = proxyOf(ctx.db, user["id"]))
            employees::applyFields(ctx.db, (*proxy)["id"].get<std::string>(), RequestBody(payFields(body)));
        // Raised once per request, even when both the address and the password changed.
        if (credentials)
            ctx.db.execute("UPDATE users SET credentials_revision = credentials_revision + 1 WHERE id = ?", {userId});
    });
    ctx.send(adminJson(ctx.db, requireAdmin(ctx, userId)));
}

void deleteAdmin(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const Json user = requireAdmin(ctx, ctx.param(1));
    // The image addresses must be read now, since the rows that hold them are gone after the
    // transaction.
    const Json proxies = ctx.db.query(
        "SELECT profile_image_url FROM employees WHERE user_id = ? AND is_branch_admin_proxy = 1", {user["id"]});
    ctx.db.transaction([&] {
        // The proxy is removed before the account it points to. The flag limits this to proxy
        // rows, so an ordinary employee record is not deleted here.
        ctx.db.execute("DELETE FROM employees WHERE user_id = ? AND is_branch_admin_proxy = 1", {user["id"]});
        ctx.db.execute("DELETE FROM users WHERE id = ?", {user["id"]});
    });
    // Files cannot be rolled back, so they are removed after the rows are gone. If the transaction
    // throws, control never gets here and the images stay with their records.
    removeStoredUpload(ctx.server, user["profile_image_url"]);
    for (const Json &proxy : proxies)
        removeStoredUpload(ctx.server, proxy["profile_image_url"]);
    ctx.noContent();
}

// The new image is stored first, then the row is pointed at it, and the old file goes last. A
// failed upload thus leaves the old picture in place. The old address comes from the copy read at
// the start.
void uploadImage(RequestContext &ctx)
{
    const Json user = requireAdminOrSelf(ctx, ctx.param(1));
    const std::string url = storeImageUpload(ctx, "file", "admin");
    ctx.db.execute("UPDATE users SET profile_image_url = ? WHERE id = ?", {url, user["id"]});
    removeStoredUpload(ctx.server, user["profile_image_url"]);
    ctx.send(adminJson(ctx.db, requireAdmin(ctx, user["id"].get<std::string>())));
}

// Differs from adminJson in that the proxy's id is shown even while attendance is off.
Json attendanceProfile(Database &db, const Json &user)
{
    const auto proxy = proxyOf(db, user["id"]);
    const Json detail = proxy ? employees::detailJson(db, *proxy) : Json::object();
    const employees::OrgSchedule org = employees::orgSchedule(db, user["org_id"]);
    Json out = Json::object();
    out["enabled"] = wire::flag(user, "attendance_enabled");
    out["face_registered"] = proxy && wire::flag(*proxy, "face_encoding_saved");
    out["proxy_employee_id"] = proxy ? (*proxy)["id"] : Json();
    out["work_start_time"] = detail.value("work_start_time", Json());
    out["work_end_time"] = detail.value("work_end_time", Json());
    // The organisation's hours stand in when there is no proxy, so the effective times are filled
    // in while the administrator's own times above stay null.
    out["effective_work_start_time"] = detail.value("effective_work_start_time", Json(org.workStartTime));
    out["effective_work_end_time"] = detail.value("effective_work_end_time", Json(org.workEndTime));
    return out;
}

// The employee record that carries an administrator's attendance and pay, placed in his first branch.
void createProxy(RequestContext &ctx, const Json &user)
{
    // Uses the same order as adminJson, so the proxy is placed in the branch that is listed first
    // for the administrator.
    const auto branch = ctx.db.queryOne("SELECT b.id FROM branch_admin_branches l JOIN branches b ON b.id = "
                                        "l.branch_id WHERE l.user_id = ? ORDER BY b.is_main DESC, b.name LIMIT 1",
        {user["id"]});
    // An employee row needs a branch, so this ends the request. The throw passes through the
    // transaction opened by patchAttendanceProfile.
    if (!branch)
        throw ApiError(422, "مدير الفرع غير مرتبط بأي فرع");
    ctx.db.execute("INSERT INTO employees (id, org_id, branch_id, user_id, full_name, is_branch_admin_proxy, "
                   "created_at) VALUES (?, ?, ?, ?, ?, 1, ?)",
        {crypto::newId(), user["org_id"], (*branch)["id"], user["id"], user["full_name"], ctx.server.clock.isoNow()});
}

// Switches attendance and optionally sets the working hours. Switching off keeps the proxy, so its
// pay and history stay attached to the same employee id when attendance is enabled again.
void patchAttendanceProfile(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const Json user = requireAdmin(ctx, ctx.param(1));
    const auto &body = ctx.body();
    const bool enabled = body.boolean("enabled");
    Json times = Json::object();
    for (const char *key : {"work_start_time", "work_end_time"})
        if (body.has(key))
            times[key] = body.json().at(key);
    ctx.db.transaction([&] {
        ctx.db.execute("UPDATE users SET attendance_enabled = ? WHERE id = ?", {enabled, user["id"]});
        // Checked first so that enabling twice does not create a second proxy.
        if (enabled && !proxyOf(ctx.db, user["id"]))
            createProxy(ctx, user);
        // Looked up again because the proxy may have been created on the line above. Times are
        // applied even when attendance is being switched off, provided a proxy exists.
        if (const auto proxy = proxyOf(ctx.db, user["id"]); proxy && !times.empty())
            employees::applyFields(ctx.db, (*proxy)["id"].get<std::string>(), RequestBody(times));
    });
    ctx.send(attendanceProfile(ctx.db, requireAdmin(ctx, user["id"].get<std::string>())));
}

// Reads without changing anything. The proxy's id is given even when tasks are off.
void tasksProfile(RequestContext &ctx)
{
    const Json user = requireAdminOrSelf(ctx, ctx.param(1));
    const auto proxy = proxyOf(ctx.db, user["id"]);
    ctx.send(
        Json {{"enabled", wire::flag(user, "tasks_enabled")}, {"proxy_employee_id", proxy ? (*proxy)["id"] : Json()}});
}

} // namespace

Module branchAdminsModule()
{
    Module module;
    module.name = "branch_admins";
    // The schema step comes from the permissions code, since the two account-permissions routes
    // below rest on it.
    module.migrate = permissions::migrate;
    // In the patterns with a group, the group takes one path segment, and handlers read it as
    // param(1), the administrator's id. Adding another group in front of it would shift that
    // number.
    module.routes = [](Router &router) {
        router.get(R"(/branch-admins)", listAdmins);
        router.get(R"(/branch-admins/check-email)", checkEmail);
        router.post(R"(/branch-admins)", createAdmin);
        router.patch(R"(/branch-admins/([^/]+))", patchAdmin);
        router.del(R"(/branch-admins/([^/]+))", deleteAdmin);
        router.post(R"(/branch-admins/([^/]+)/profile-image)", uploadImage);
        router.get(R"(/branch-admins/([^/]+)/attendance-profile)",
            [](RequestContext &ctx) { ctx.send(attendanceProfile(ctx.db, requireAdminOrSelf(ctx, ctx.param(1)))); });
        router.patch(R"(/branch-admins/([^/]+)/attendance-profile)", patchAttendanceProfile);
        router.get(R"(/branch-admins/([^/]+)/tasks-profile)", tasksProfile);
        router.get(R"(/branch-admins/([^/]+)/account-permissions)", [](RequestContext &ctx) {
            ctx.requireRole({roles::orgAdmin});
            const Json user = requireAdmin(ctx, ctx.param(1));
            // A missing proxy is passed on as a null Json, here and in the patch route, so the
            // permissions code must accept an administrator without an employee record.
            const auto proxy = proxyOf(ctx.db, user["id"]);
            ctx.send(permissions::permissionsJson(ctx.db, user, proxy ? *proxy : Json()));
        });
        router.patch(R"(/branch-admins/([^/]+)/account-permissions)", [](RequestContext &ctx) {
            ctx.requireRole({roles::orgAdmin});
            const Json user = requireAdmin(ctx, ctx.param(1));
            const auto proxy = proxyOf(ctx.db, user["id"]);
            permissions::patch(ctx, user, proxy ? *proxy : Json());
        });
    };
    return module;
}

} // namespace devserver
