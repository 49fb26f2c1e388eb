/*
 * Reads and changes what an account is and may do, across the users, employees,
 * branch_admin_branches and leave_manage_delegations tables. patch checks the request and the
 * caller's role, then writes in one transaction: a branch administrator gets an email and a set of
 * branches, an employee gets a number and an optional set of people whose leave he may manage, and
 * each side clears the other's links. The transaction hands back the stored rows, permissionsJson
 * turns them into the wire form, and that one object goes to both the audit record and the answer.
 */
#include "account_permissions.h"

#include "api_error.h"
#include "audit_log.h"
#include "body_limits.h"
#include "crypto.h"
#include "employee_records.h"
#include "request_context.h"
#include "schema.h"
#include "wire.h"

#include <algorithm>
#include <cctype>

namespace devserver::permissions {

namespace {

constexpr int kMinPasswordLength = 6;

std::vector<std::string> stringList(const RequestBody &body, const std::string &key)
{
    // A missing key becomes a null, which the array test below refuses in the same way as a value
    // of the wrong type.
    const Json &value = body.json().contains(key) ? body.json().at(key) : Json();
    if (!value.is_array())
        failValidation("الحقل \"" + key + "\" يجب أن يكون قائمة", {"body", key}, "list_type");
    std::vector<std::string> items;
    for (const Json &element : value) {
        if (!element.is_string() || trimmed(element.get<std::string>()).empty())
            failValidation("الحقل \"" + key + "\" يجب أن يحوي معرفات نصية", {"body", key}, "string_type");
        items.push_back(trimmed(element.get<std::string>()));
    }
    // Sorting brings repeats together so that unique can drop them: ["b", " a ", "b"] becomes
    // ["a", "b"], and no link row is written twice. An empty list passes; the caller decides
    // whether it is allowed.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

std::string lower(std::string text)
{
    // tolower is defined only for unsigned char values and EOF, so the parameter type keeps bytes
    // above 127 from arriving as negative numbers.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Json valueOr(const Json &employee, const char *column)
{
    return employee.is_null() ? Json() : employee[column];
}

} // namespace

void migrate(Database &db)
{
    db.script(schema::accountPermissions);
}

Json permissionsJson(Database &db, const Json &user, const Json &employee)
{
    // Any role other than branch administrator is reported as employee further down.
    const bool admin = user["role"].get<std::string>() == roles::branchAdmin;
    Json branchIds = Json::array();
    for (const auto &link :
        db.query("SELECT branch_id FROM branch_admin_branches WHERE user_id = ? ORDER BY branch_id", {user["id"]}))
        branchIds.push_back(link["branch_id"]);
    Json delegated = Json::array();
    for (const auto &row : db.query("SELECT employee_id FROM leave_manage_delegations WHERE user_id = ? "
                                    "ORDER BY employee_id",
             {user["id"]}))
        delegated.push_back(row["employee_id"]);
    // Without an employee row this is an empty object, so the loop over the pay and schedule keys
    // still writes each key, with null as its value.
    const Json detail = employee.is_null() ? Json::object() : employees::detailJson(db, employee);

    Json out = Json::object();
    out["employee_id"] = valueOr(employee, "id");
    out["user_id"] = user["id"];
    out["account_type"] = std::string(admin ? roles::branchAdmin : roles::employee);
    out["employee_number"] = valueOr(employee, "employee_number");
    out["branch_id"] = valueOr(employee, "branch_id");
    out["branch_ids"] = branchIds;
    out["email"] = user["email"];
    out["attendance_enabled"] = wire::flag(user, "attendance_enabled");
    out["tasks_enabled"] = wire::flag(user, "tasks_enabled");
    for (const char *key : {"salary", "salary_type", "work_start_time", "work_end_time", "effective_work_start_time",
             "effective_work_end_time", "check_in_deduction_per_minute", "check_out_deduction_per_minute",
             "allowed_late_minutes", "allowed_early_checkout_minutes", "full_day_absence_deduction_enabled",
             "flexible_work_hours_enabled", "flexible_required_work_hours"})
        out[key] = detail.value(key, Json());
    out["leave_manage_employee_ids"] = delegated;
    return out;
}

void patch(RequestContext &ctx, const Json &user, const Json &employee)
{
    const auto &body = ctx.body();
    const std::string type = body.text("account_type");
    if (type != roles::employee && type != roles::branchAdmin)
        failValidation("نوع الحساب يجب أن يكون employee أو branch_admin", {"body", "account_type"});
    const bool wasAdmin = user["role"].get<std::string>() == roles::branchAdmin;
    // Making or keeping a branch administrator is the organisation manager's decision.
    if ((type == roles::branchAdmin || wasAdmin) && !ctx.user().isOrgAdmin())
        failForbidden();
    if (employee.is_null())
        fail(409, "لا يوجد سجل موظف مرتبط بهذا الحساب");
    const std::string userId = user["id"].get<std::string>();
    const std::string employeeId = employee["id"].get<std::string>();

    // Gathers the reasons to raise credentials_revision: a new role, a new password, a changed
    // email for a branch administrator or a changed number for an employee.
    bool credentialsChanged = type != user["role"].get<std::string>();
    std::optional<std::string> hash;
    if (const auto password = body.optText("password")) {
        if (password->size() < kMinPasswordLength)
            failValidation("كلمة المرور يجب أن تكون 6 أحرف على الأقل", {"body", "password"}, "string_too_short");
        // Hashed before the transaction starts, so the slow work does not lengthen it.
        hash = crypto::hashPassword(*password, ctx.server.options.passwordHashIterations);
        credentialsChanged = true;
    }

    // Read back before the commit: a branch deleted right after takes the record with it.
    const auto [afterUser, afterEmployee] = ctx.db.transaction([&] {
        if (type == roles::branchAdmin) {
            // Lowercased first, so the duplicate query, the change test and the stored value all
            // use the same spelling.
            const std::string email = lower(body.nonBlankText("email"));
            // It becomes his name to sign in with.
            if (!looksLikeEmail(email))
                failValidation("البريد الإلكتروني غير صالح", {"body", "email"});
            if (ctx.db.queryOne("SELECT id FROM users WHERE email = ? AND id != ?", {email, userId}))
                fail(409, "البريد الإلكتروني مستخدم من قبل");
            const auto branchIds = stringList(body, "branch_ids");
            if (branchIds.empty())
                failValidation("اختر فرعاً واحداً على الأقل", {"body", "branch_ids"});
            for (const auto &id : branchIds)
                (void)ctx.requireBranch(id);
            // An account without an email compares null with text here, so its first email counts
            // as a change.
            credentialsChanged = credentialsChanged || user["email"] != Json(email);
            ctx.db.execute("UPDATE users SET role = 'branch_admin', email = ?, attendance_enabled = ?, "
                           "tasks_enabled = ?, can_manage_leaves = 1 WHERE id = ?",
                {email, body.boolean("attendance_enabled"), body.boolean("tasks_enabled"), userId});
            // The posted list replaces the old links as a whole: with A and B stored and B and C
            // posted, B and C remain.
            ctx.db.execute("DELETE FROM branch_admin_branches WHERE user_id = ?", {userId});
            for (const auto &id : branchIds)
                ctx.db.execute("INSERT INTO branch_admin_branches (user_id, branch_id) VALUES (?, ?)", {userId, id});
            // Delegations belong to the employee type; turning the account back into an employee
            // later starts from the list posted then.
            ctx.db.execute("DELETE FROM leave_manage_delegations WHERE user_id = ?", {userId});
            ctx.db.execute("UPDATE employees SET is_branch_admin_proxy = 1 WHERE id = ?", {employeeId});
        } else {
            const std::string number = body.nonBlankText("employee_number");
            employees::requireFreeEmployeeNumber(ctx.db, number, employeeId);
            credentialsChanged = credentialsChanged || employee["employee_number"] != Json(number);
            const auto delegated = stringList(body, "leave_manage_employee_ids");
            for (const auto &id : delegated)
                (void)ctx.requireEmployee(id);
            // The leave right follows the list: an empty leave_manage_employee_ids stores 0, one
            // id or more stores 1. This statement leaves the email and the two enabled flags as
            // they were.
            ctx.db.execute(
                "UPDATE users SET role = 'employee', can_manage_leaves = ? WHERE id = ?", {!delegated.empty(), userId});
            ctx.db.execute("DELETE FROM branch_admin_branches WHERE user_id = ?", {userId});
            ctx.db.execute("DELETE FROM leave_manage_delegations WHERE user_id = ?", {userId});
            for (const auto &id : delegated)
                ctx.db.execute(
                    "INSERT INTO leave_manage_delegations (user_id, employee_id) VALUES (?, ?)", {userId, id});
            ctx.db.execute("UPDATE employees SET is_branch_admin_proxy = 0, employee_number = ? WHERE id = ?",
                {number, employeeId});
        }
        employees::applyFields(ctx.db, employeeId, body);
        if (hash)
            ctx.db.execute("UPDATE users SET password_hash = ? WHERE id = ?", {*hash, userId});
        // Raised once per request, however many of the reasons apply, and before the read below so
        // that the answer carries the new number.
        if (credentialsChanged)
            ctx.db.execute("UPDATE users SET credentials_revision = credentials_revision + 1 WHERE id = ?", {userId});
        auto storedUser = ctx.db.queryOne("SELECT * FROM users WHERE id = ?", {userId});
        auto storedEmployee = ctx.db.queryOne("SELECT * FROM employees WHERE id = ?", {employeeId});
        // Deleted, alone or with its branch, since it was read.
        if (!storedUser || !storedEmployee)
            failNotFound("الموظف غير موجود");
        return std::pair {std::move(*storedUser), std::move(*storedEmployee)};
    });
    const Json after = permissionsJson(ctx.db, afterUser, afterEmployee);
    recordBranchAdminAction(ctx,
        {"permissions.update", "employee", employeeId, afterEmployee["full_name"].get<std::string>(), afterEmployee,
            nullptr, after});
    // role_changed carries credentialsChanged, so it is also true when only the password, email or
    // employee number changed.
    ctx.send(Json {{"permissions", after}, {"role_changed", credentialsChanged},
        {"credentials_revision", afterUser["credentials_revision"]}});
}

} // namespace devserver::permissions
