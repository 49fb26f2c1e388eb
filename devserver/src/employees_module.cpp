/*
 * Serves the /employees routes, from listing and editing staff to their pictures, identity
 * documents and sign-in permissions. A handler first settles who is asking and which record is
 * meant, then checks the input, writes, and answers with JSON from employee_records. An employee
 * with a sign-in spans two tables, employees and users, joined by user_id, so changes that touch
 * both run in one transaction. Uploaded files lie outside the database: a new one is stored before
 * its row is updated, and an old one is removed after the row has let go of it.
 */
#include "account_permissions.h"
#include "api_error.h"
#include "audit_log.h"
#include "crypto.h"
#include "employee_records.h"
#include "module.h"
#include "router.h"
#include "uploads.h"
#include "wire.h"

#include <httplib.h>

#include <algorithm>

namespace devserver {

namespace {

// Employee settings that the accounts table does not carry yet.
constexpr std::pair<const char *, const char *> kEmployeeColumns[] = {
    {"face_enrollment_image_url", "TEXT"},
    {"id_document_urls", "TEXT NOT NULL DEFAULT '[]'"},
    {"deduction_per_minute", "REAL"},
    {"check_in_deduction_per_minute", "REAL"},
    {"check_out_deduction_per_minute", "REAL"},
    {"full_day_absence_deduction_enabled", "INTEGER NOT NULL DEFAULT 1"},
    {"flexible_work_hours_enabled", "INTEGER NOT NULL DEFAULT 0"},
    {"flexible_required_work_hours", "REAL"},
    {"auto_instant_fingerprint_enabled", "INTEGER NOT NULL DEFAULT 0"},
    {"auto_instant_fingerprint_time", "TEXT"},
    {"auto_instant_fingerprint_weekdays", "TEXT"},
    {"auto_instant_fingerprint_duration_minutes", "INTEGER"},
    {"auto_instant_fingerprint_fixed_deduction", "REAL"},
    {"show_mobile_attendance_card", "INTEGER NOT NULL DEFAULT 1"},
};

// Shared by create and update. Their messages spell out the 6, so they must change along with it.
constexpr int kMinPasswordLength = 6;
// An administrator's sign-in changes on his own account, never through the employee record his pay rides on.
constexpr const char *kAdminSignInElsewhere = "بريد مدير الفرع وكلمة مروره يُغيَّران من حسابه";

// Existing rows need a value for each new column, which is why the NOT NULL ones in the table
// above carry a default.
void migrate(Database &db)
{
    for (const auto &[column, declaration] : kEmployeeColumns)
        db.addColumnIfMissing("employees", column, declaration);
}

// Demo employees whose own terms differ from the organisation's: own times and days, a fractional rate per
// minute, the automatic instant fingerprint and two identity documents; a delegate with own times.
void seedOwnTerms(DemoSeed &seed)
{
    // The employees must have been seeded before this runs: an UPDATE for an unknown number
    // changes nothing and raises no error.
    seed.db.execute("UPDATE employees SET work_start_time = '08:00', work_end_time = '15:00', "
                    "uses_organization_default_work_times = 0, working_weekdays = '[6,7,1,2,3]', "
                    "check_in_deduction_per_minute = 0.5, check_out_deduction_per_minute = 250, "
                    "auto_instant_fingerprint_enabled = 1, auto_instant_fingerprint_time = '11:30', "
                    "auto_instant_fingerprint_weekdays = '[7,2,4]', auto_instant_fingerprint_duration_minutes = 10, "
                    "auto_instant_fingerprint_fixed_deduction = 2500, id_document_urls = ? "
                    "WHERE employee_number = '1010'",
        {Json::array({"/uploads/document-0b7c3d2e-1f4a-4c5b-9d6e-7f8a9b0c1d2e.jpg",
                         "/uploads/document-5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a8b.jpg"})
                .dump()});
    // Both times and the flag go together, as effectiveTimes ignores own times while the default
    // flag is on.
    seed.db.execute("UPDATE employees SET work_start_time = '07:30', work_end_time = '14:30', "
                    "uses_organization_default_work_times = 0 WHERE employee_number = '1011'");
}

// Builds the before and after sides of an audit entry from the same columns, so the two can be
// compared. A change to another column, such as the phone, does not show in them.
Json employeeAudit(const Json &row)
{
    return Json {{"full_name", row["full_name"]}, {"job_title", row["job_title"]}, {"salary", row["salary"]},
        {"salary_type", row["salary_type"]}, {"is_active", wire::flag(row, "is_active")},
        {"branch_id", row["branch_id"]}};
}

// value() throws when there is no row, so this is for use inside the transaction that has just
// written the record.
Json employeeRow(Database &db, const std::string &id)
{
    return db.queryOne("SELECT * FROM employees WHERE id = ?", {id}).value();
}

// An employee of a branch the manager may change; an administrator's own record only the organisation manager.
Json requireManagedEmployee(RequestContext &ctx, const std::string &id)
{
    // The role is checked first, so a caller who is no manager is turned away before the id is
    // looked up.
    ctx.requireManager();
    return ctx.requireWritableEmployee(id);
}

// `where` and `params` grow side by side: each "?" added to the text needs its value pushed at the
// same point, or the later values bind to the wrong conditions.
void listEmployees(RequestContext &ctx)
{
    const auto page = ctx.page(25, 200);
    // Records that stand for branch administrators stay out of the list for everyone.
    std::string where = "e.is_branch_admin_proxy = 0";
    SqlParams params;
    // An employee sees only his own record; other users see the branches that branchScope allows
    // them.
    if (ctx.user().isEmployee()) {
        where += " AND e.id = ?";
        params.emplace_back(ctx.user().employeeId);
    } else {
        const auto [scope, scopeParams] = ctx.branchScope("e.branch_id");
        where += " AND " + scope;
        params.insert(params.end(), scopeParams.begin(), scopeParams.end());
    }
    // Joined to the scope with AND, so the filter can narrow the list but not widen it.
    if (const auto branchId = ctx.query("branch_id"); branchId && !branchId->empty()) {
        (void)ctx.requireBranch(*branchId);
        where += " AND e.branch_id = ?";
        params.emplace_back(*branchId);
    }
    // Without this parameter the list holds active and inactive employees alike.
    if (const auto active = ctx.query("active")) {
        if (*active != "true" && *active != "false")
            failValidation("قيمة \"active\" يجب أن تكون true أو false", {"query", "active"}, "bool_parsing");
        where += " AND e.is_active = ?";
        params.emplace_back(*active == "true");
    }
    // Has to run before the limit and offset are added, as the count has no placeholders for them.
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM employees e WHERE " + where, params).value()["n"];
    params.emplace_back(page.limit);
    params.emplace_back(static_cast<long long>(page.offset()));
    // Read once for the whole page, not once per row.
    const employees::OrgSchedule org = employees::orgSchedule(ctx.db, ctx.user().orgId);
    Json items = Json::array();
    // The rowid settles the order of rows created at the same instant. Without it, a row could
    // appear on two pages or on none.
    for (const auto &row : ctx.db.query(
             "SELECT e.* FROM employees e WHERE " + where + " ORDER BY e.created_at, e.rowid LIMIT ? OFFSET ?", params))
        items.push_back(employees::listRowJson(row, org));
    ctx.send(wire::pageJson(std::move(items), page, total.get<std::int64_t>()));
}

// Helps a form warn early but reserves nothing: the number may be taken a moment later, so create
// and update check it again.
void checkEmployeeNumber(RequestContext &ctx)
{
    ctx.requireManager();
    const std::string number = trimmed(ctx.query("employee_number").value_or(""));
    if (number.empty())
        failValidation("معرف الموظف مطلوب", {"query", "employee_number"}, "missing");
    // Lets the form of an existing employee see his own number as available.
    const std::string exclude = trimmed(ctx.query("exclude_employee_id").value_or(""));
    const bool taken
        = ctx.db.queryOne("SELECT id FROM employees WHERE employee_number = ? AND id != ?", {number, exclude})
              .has_value();
    ctx.send(Json {{"available", !taken}});
}

// The salary and its type are read up front and dropped, because applyFields passes over absent
// keys and would let a new employee through without them.
void createEmployee(RequestContext &ctx)
{
    ctx.requireManager();
    const auto &body = ctx.body();
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const std::string number = body.nonBlankText("employee_number");
    const std::string fullName = body.nonBlankText("full_name");
    const std::string password = body.text("password");
    if (password.size() < kMinPasswordLength)
        failValidation("كلمة المرور يجب أن تكون 6 أحرف على الأقل", {"body", "password"}, "string_too_short");
    (void)body.number("salary");
    (void)body.text("salary_type");
    // Gives the plain 409 before the slow password hash is computed.
    employees::requireFreeEmployeeNumber(ctx.db, number);

    // Hashing is slow on purpose, so it is done before the transaction opens and does not prolong
    // it.
    const std::string hash = crypto::hashPassword(password, ctx.server.options.passwordHashIterations);
    const std::string employeeId = crypto::newId();
    // A number taken meanwhile fails the insert (409); a branch deleted meanwhile fails it too (404).
    const Json row = ctx.db.transaction([&] {
        const std::string userId = crypto::newId();
        const auto now = ctx.server.clock.isoNow();
        // The account goes in first, because the employee row below refers to it by user_id.
        ctx.db.execute("INSERT INTO users (id, org_id, role, password_hash, full_name, created_at) "
                       "VALUES (?, ?, 'employee', ?, ?, ?)",
            {userId, ctx.user().orgId, hash, fullName, now});
        // Holds just the columns the row needs to exist; applyFields adds the rest.
        ctx.db.execute("INSERT INTO employees (id, org_id, branch_id, user_id, full_name, employee_number, "
                       "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {employeeId, ctx.user().orgId, branch["id"], userId, fullName, number, now});
        // A bad value here undoes both inserts, so no account is left without its employee. The
        // number is written a second time and passes, since the new id is the exception in the
        // check.
        employees::applyFields(ctx.db, employeeId, body);
        return employeeRow(ctx.db, employeeId);
    });
    // Comes after the commit, so a failed create leaves no entry. There is no earlier state to
    // record, hence the null.
    recordBranchAdminAction(
        ctx, {"employee.create", "employee", employeeId, fullName, row, nullptr, employeeAudit(row)});
    ctx.send(employees::listRowJson(ctx.db, row));
}

// branch_id is required on every update, even when the employee stays where he is; the other keys
// are optional.
void updateEmployee(RequestContext &ctx)
{
    const std::string id = ctx.param(1);
    // Kept for three later uses: the administrator test, the comparison of the sign-in number and
    // the audit entry.
    const Json before = requireManagedEmployee(ctx, id);
    const auto &body = ctx.body();
    const Json target = ctx.requireBranch(body.nonBlankText("branch_id"));
    // Stays empty when no password was sent, which later decides whether the stored hash is
    // touched.
    std::optional<std::string> hash;
    if (const auto password = body.optText("password")) {
        if (wire::flag(before, "is_branch_admin_proxy"))
            failValidation(kAdminSignInElsewhere, {"body", "password"});
        if (password->size() < kMinPasswordLength)
            failValidation("كلمة المرور يجب أن تكون 6 أحرف على الأقل", {"body", "password"}, "string_too_short");
        hash = crypto::hashPassword(*password, ctx.server.options.passwordHashIterations);
    }
    // Setting the branch comes first, even if it is unchanged, because its row count shows whether
    // the employee still exists.
    const Json after = ctx.db.transaction([&] {
        // Deleted, alone or with its branch, since it was read above.
        if (ctx.db.execute("UPDATE employees SET branch_id = ? WHERE id = ?", {target["id"], id}) == 0)
            failNotFound("الموظف غير موجود");
        employees::applyFields(ctx.db, id, body);
        // Read back from the table so the account gets the stored values: a name or status missing
        // from the body keeps its present value.
        const Json changed = employeeRow(ctx.db, id);
        if (!changed["user_id"].is_null()) {
            // Name and active state are held in both tables. Without this copy, an employee
            // switched off here would keep an active account.
            ctx.db.execute("UPDATE users SET full_name = ?, is_active = ? WHERE id = ?",
                {changed["full_name"], wire::flag(changed, "is_active"), changed["user_id"]});
            if (hash)
                ctx.db.execute("UPDATE users SET password_hash = ? WHERE id = ?", {*hash, changed["user_id"]});
            // A new password or a new number to sign in with ends the sessions opened with the old ones.
            if (hash || changed["employee_number"] != before["employee_number"])
                ctx.db.execute("UPDATE users SET credentials_revision = credentials_revision + 1 WHERE id = ?",
                    {changed["user_id"]});
        }
        return changed;
    });
    recordBranchAdminAction(ctx,
        {"employee.update", "employee", id, after["full_name"].get<std::string>(), after, employeeAudit(before),
            employeeAudit(after)});
    // Answers with the full detail, whereas create answers with the shorter list row.
    ctx.send(employees::detailJson(ctx.db, after));
}

// Unreadable text counts as no documents. The column is NOT NULL with a default of "[]", so
// get<std::string>() finds text.
Json documentList(const Json &row)
{
    Json list = Json::parse(row["id_document_urls"].get<std::string>(), nullptr, false);
    return list.is_array() ? list : Json::array();
}

void deleteEmployee(RequestContext &ctx)
{
    const std::string id = ctx.param(1);
    const Json row = requireManagedEmployee(ctx, id);
    if (wire::flag(row, "is_branch_admin_proxy"))
        fail(409, "هذا السجل مرتبط بمدير فرع ويحذف مع حسابه");
    // Recorded while the row still exists, unlike create and update, which record after their
    // write.
    recordBranchAdminAction(ctx,
        {"employee.delete", "employee", id, row["full_name"].get<std::string>(), row, employeeAudit(row), nullptr});
    ctx.db.transaction([&] {
        // The employee goes before his account, because his row refers to it. The role condition
        // on the second DELETE keeps an account of another role from going with the record.
        ctx.db.execute("DELETE FROM employees WHERE id = ?", {id});
        if (!row["user_id"].is_null())
            ctx.db.execute("DELETE FROM users WHERE id = ? AND role = 'employee'", {row["user_id"]});
    });
    // Files cannot be rolled back, so they go only after the commit; a failed delete leaves the
    // row and its pictures intact.
    removeStoredUpload(ctx.server, row["profile_image_url"]);
    for (const Json &document : documentList(row))
        removeStoredUpload(ctx.server, document);
    ctx.noContent();
}

// Access rests on requireWritableEmployee alone; the manager check that the document handlers make
// is not part of this route.
void uploadProfileImage(RequestContext &ctx)
{
    const std::string id = ctx.param(1);
    const Json before = ctx.requireWritableEmployee(id);
    const std::string url = storeImageUpload(ctx, "file", "employee");
    // A record deleted since it was read takes the new picture with it.
    if (ctx.db.execute("UPDATE employees SET profile_image_url = ? WHERE id = ?", {url, id}) == 0) {
        removeStoredUpload(ctx.server, url);
        failNotFound("الموظف غير موجود");
    }
    // The old picture goes last, once the row points to the new one, so a failure before this
    // leaves the employee with a picture that still exists.
    removeStoredUpload(ctx.server, before["profile_image_url"]);
    ctx.send(employees::loadDetail(ctx.db, id));
}

// The employee's identity documents as stored now; a record deleted since it was read takes `upload` with it.
Json storedDocuments(RequestContext &ctx, const std::string &id, const std::string &upload)
{
    const auto row = ctx.db.queryOne("SELECT id_document_urls FROM employees WHERE id = ?", {id});
    if (!row) {
        // A delete passes no upload, so then there is no file to take back.
        if (!upload.empty())
            removeStoredUpload(ctx.server, upload);
        failNotFound("الموظف غير موجود");
    }
    return documentList(*row);
}

void uploadIdDocument(RequestContext &ctx)
{
    const std::string id = ctx.param(1);
    (void)requireManagedEmployee(ctx, id);
    // Stored before the transaction opens, so writing the file does not hold it up.
    const std::string url = storeImageUpload(ctx, "file", "document");
    // Read and written at one moment: two uploads at once each keep theirs.
    ctx.db.transaction([&] {
        Json list = storedDocuments(ctx, id, url);
        // New documents go to the end, so the list keeps the order of upload.
        list.push_back(url);
        ctx.db.execute("UPDATE employees SET id_document_urls = ? WHERE id = ?", {list.dump(), id});
    });
    ctx.send(employees::loadDetail(ctx.db, id));
}

void deleteIdDocument(RequestContext &ctx)
{
    const std::string id = ctx.param(1);
    (void)requireManagedEmployee(ctx, id);
    const std::string url = ctx.query("doc_url").value_or("");
    ctx.db.transaction([&] {
        Json list = storedDocuments(ctx, id, {});
        // The address must equal a stored entry exactly. This ties the file removal below to the
        // employee's own list; without it, a caller could name any other upload.
        const auto found = std::find(list.begin(), list.end(), Json(url));
        if (found == list.end())
            failNotFound("المستمسك غير موجود");
        list.erase(found);
        ctx.db.execute("UPDATE employees SET id_document_urls = ? WHERE id = ?", {list.dump(), id});
    });
    // Waits for the commit, so the list does not name a file that is already gone if the write
    // fails.
    removeStoredUpload(ctx.server, url);
    ctx.send(employees::loadDetail(ctx.db, id));
}

// The key must be present, as at() throws otherwise; the caller checks that first. Order and
// duplicates stay as sent.
std::vector<std::string> idList(const RequestBody &body, const std::string &key)
{
    const Json &value = body.json().at(key);
    if (!value.is_array())
        failValidation("الحقل \"" + key + "\" يجب أن يكون قائمة", {"body", key}, "list_type");
    std::vector<std::string> ids;
    for (const Json &element : value) {
        if (!element.is_string())
            failValidation("الحقل \"" + key + "\" يجب أن يحوي معرفات نصية", {"body", key}, "string_type");
        ids.push_back(element.get<std::string>());
    }
    return ids;
}

// Applies one set of values to many employees of a single branch. It either reaches all of them
// or, on any failure, changes nobody.
void bulkApplyFields(RequestContext &ctx)
{
    ctx.requireManager();
    const auto &body = ctx.body();
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const bool all = body.boolean("apply_to_all");
    if (!body.has("updates") || !body.json().at("updates").is_object())
        failValidation("الحقل \"updates\" يجب أن يكون كائناً", {"body", "updates"}, "dict_type");
    // Wrapped as a body of its own, so applyFields reads it just as it reads a create or update
    // request.
    const RequestBody updates(body.json().at("updates"));
    // An employee number can belong to one person only. The password and the branch are keys that
    // applyFields skips silently, so they are refused here and not ignored.
    if (updates.has("password") || updates.has("employee_number") || updates.has("branch_id"))
        failValidation("لا يمكن تطبيق هذا الحقل على عدة موظفين", {"body", "updates"});
    const std::string exclude = trimmed(body.optText("exclude_employee_id").value_or(""));

    // Filled inside the transaction but declared outside, as the answer needs the ids after the
    // commit.
    std::vector<std::string> targets;
    // Chosen and written at one moment: a branch deleted in between takes its staff with it.
    ctx.db.transaction([&] {
        if (!ctx.db.queryOne("SELECT 1 FROM branches WHERE id = ?", {branch["id"]}))
            failNotFound("الفرع غير موجود");
        if (all) {
            // Everybody means the branch's active staff; hand-picked ids are taken as they are.
            for (const auto &row : ctx.db.query("SELECT id FROM employees WHERE branch_id = ? AND is_active = 1 AND "
                                                "is_branch_admin_proxy = 0 ORDER BY created_at, rowid",
                     {branch["id"]}))
                targets.push_back(row["id"].get<std::string>());
        } else {
            if (!body.has("employee_ids"))
                failValidation("الحقل \"employee_ids\" مطلوب", {"body", "employee_ids"}, "missing");
            for (const auto &id : idList(body, "employee_ids")) {
                // The branch is part of the condition, so an id from another branch is refused
                // even if that employee exists.
                const auto row = ctx.db.queryOne("SELECT id FROM employees WHERE id = ? AND branch_id = ? AND "
                                                 "is_branch_admin_proxy = 0",
                    {id, branch["id"]});
                if (!row)
                    failValidation("الموظف " + id + " ليس من موظفي هذا الفرع", {"body", "employee_ids"});
                targets.push_back(id);
            }
        }
        // Applies to both ways of choosing: three chosen ids with one of them excluded leave an
        // updated_count of 2.
        std::erase(targets, exclude);
        // Times are worked out per employee: a start sent alone is paired with each one's own end,
        // so the results can differ from row to row.
        for (const auto &id : targets)
            employees::applyFields(ctx.db, id, updates);
    });
    // One entry stands for the whole action and is filed under the branch, with the sent values as
    // its new state.
    recordBranchAdminAction(ctx,
        {"employee.bulk_update", "branch", branch["id"].get<std::string>(), branch["name"].get<std::string>(), nullptr,
            nullptr, updates.json()});
    // Counts the employees addressed, including those who already had these values.
    ctx.send(Json {{"updated_count", targets.size()}, {"employee_ids", targets}});
}

// The sign-in account of an employee row.
Json accountOf(RequestContext &ctx, const Json &employee)
{
    // A NULL user_id finds nothing, because in SQL a comparison with NULL is not true. The checks
    // below then tell a deleted employee (404) from one without an account (409).
    const auto user = ctx.db.queryOne("SELECT * FROM users WHERE id = ?", {employee["user_id"]});
    // Both gone with the branch since the record was read.
    if (!user && !ctx.db.queryOne("SELECT 1 FROM employees WHERE id = ?", {employee["id"]}))
        failNotFound("الموظف غير موجود");
    if (!user)
        fail(409, "لا يوجد حساب دخول مرتبط بهذا الموظف");
    return *user;
}

} // namespace

// Hands the server the hooks of this module; the routes are tied to their handlers here and
// nowhere else in this code.
Module employeesModule()
{
    Module module;
    module.name = "employees";
    module.migrate = migrate;
    module.seedDemo = seedOwnTerms;
    module.routes = [](Router &router) {
        // Fixed paths before the ones that take an id.
        router.get(R"(/employees)", listEmployees);
        // Placed after the patterns with an id, this address would be read as an employee called
        // "check-employee-number".
        router.get(R"(/employees/check-employee-number)", checkEmployeeNumber);
        router.post(R"(/employees)", createEmployee);
        router.post(R"(/employees/bulk-apply-fields)", bulkApplyFields);
        // Reading needs just requireEmployee, not the stricter check that guards the changes.
        router.get(R"(/employees/([^/]+))",
            [](RequestContext &ctx) { ctx.send(employees::detailJson(ctx.db, ctx.requireEmployee(ctx.param(1)))); });
        router.patch(R"(/employees/([^/]+))", updateEmployee);
        router.del(R"(/employees/([^/]+))", deleteEmployee);
        router.post(R"(/employees/([^/]+)/profile-image)", uploadProfileImage);
        router.post(R"(/employees/([^/]+)/id-documents)", uploadIdDocument);
        router.del(R"(/employees/([^/]+)/id-documents)", deleteIdDocument);
        router.get(R"(/employees/([^/]+)/account-permissions)", [](RequestContext &ctx) {
            ctx.requireManager();
            // Managers may view the permissions of a record they may not change, so the writable
            // check is left to the PATCH route.
            const Json employee = ctx.requireEmployee(ctx.param(1));
            ctx.send(permissions::permissionsJson(ctx.db, accountOf(ctx, employee), employee));
        });
        router.patch(R"(/employees/([^/]+)/account-permissions)", [](RequestContext &ctx) {
            const Json employee = requireManagedEmployee(ctx, ctx.param(1));
            const Json account = accountOf(ctx, employee);
            // Only accounts with the employee role may have these two keys changed here. For other
            // roles their mere presence is refused, even with an unchanged value.
            for (const char *key : {"password", "email"})
                if (account["role"] != Json(std::string(roles::employee)) && ctx.body().has(key))
                    failValidation(kAdminSignInElsewhere, {"body", key});
            permissions::patch(ctx, account, employee);
        });
    };
    return module;
}

} // namespace devserver
