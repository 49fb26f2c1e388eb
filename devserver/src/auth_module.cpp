/*
 * Signs users in, registers new organisations and lets signed-in users read and change their own
 * account. Sign-in and registration reserve an attempt before the costly password work and release
 * it on success, then answer with a token from signInAnswer. That token carries the account's
 * credentials_revision; changing the password or the sign-in e-mail raises the stored revision
 * first and then signs a fresh token, so the order of those two steps matters. The profile
 * handlers write to the users or the employees row depending on the role and answer with
 * meProfileJson, which reads everything back from the database.
 */
#include "api_error.h"
#include "body_limits.h"
#include "crypto.h"
#include "current_password.h"
#include "module.h"
#include "router.h"
#include "uploads.h"
#include "wire.h"

#include <httplib.h>

#include <algorithm>

namespace devserver {

namespace {

constexpr const char *kOneIdentifier = "مرّر البريد أو معرف الموظف (واحد فقط)";
// Answers an unknown account and a wrong password alike, so the reply does not tell which names
// exist.
constexpr const char *kWrongCredentials = "بيانات الدخول غير صحيحة";
constexpr const char *kTooManyRegistrations = "محاولات تسجيل كثيرة من هذا العنوان، يرجى المحاولة لاحقاً";
constexpr const char *kAccountDisabled = "الحساب موقوف، يرجى مراجعة الإدارة";
constexpr const char *kEmailTaken = "البريد الإلكتروني مستخدم مسبقاً";
constexpr std::size_t kMinPasswordLength = 6;

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// A text that counts as given: present, a string, and not blank.
std::optional<std::string> givenText(const RequestBody &body, const std::string &key)
{
    // A value of another type counts as absent rather than as an error, so login can treat a null
    // or numeric identifier like a missing one. The result is trimmed: " 17 " gives "17", and "  "
    // gives nothing.
    const Json &json = body.json();
    if (!json.contains(key) || !json[key].is_string())
        return std::nullopt;
    std::string value = trimmed(json[key].get<std::string>());
    if (value.empty())
        return std::nullopt;
    return value;
}

void checkNewPassword(const std::string &password, const char *key)
{
    if (password.size() < kMinPasswordLength)
        failValidation("كلمة المرور يجب أن تكون 6 أحرف على الأقل", {"body", key}, "string_too_short");
}

// Lets a blank text clear a column: the empty optional is stored as NULL, and other text is stored
// trimmed. Callers that must not clear a value test the result before they write.
std::optional<std::string> nullIfBlank(const std::optional<std::string> &text)
{
    if (!text || trimmed(*text).empty())
        return std::nullopt;
    return trimmed(*text);
}

Json signInAnswer(RequestContext &ctx, const std::string &userId, const std::string &orgId, const std::string &role)
{
    // The revision is read here and not passed in, so a caller that raises it must have done its
    // update before calling, or the new token would carry the old number. A missing row counts as
    // revision 0.
    const auto user = ctx.db.queryOne("SELECT credentials_revision FROM users WHERE id = ?", {userId});
    const std::int64_t revision = user ? (*user)["credentials_revision"].get<std::int64_t>() : 0;
    Json answer = Json::object();
    answer["access_token"] = ctx.server.tokens->sign(
        userId, orgId, role, std::chrono::seconds(ctx.server.options.tokenLifetimeSeconds), revision);
    answer["token_type"] = "bearer";
    answer["role"] = role;
    return answer;
}

Json nullableText(const Json &value)
{
    // Converts nothing: null stays null, and a number stays a number rather than becoming text.
    return value.is_null() ? Json(nullptr) : Json(value);
}

// The signed-in user's profile as /auth/me answers it.
Json meProfileJson(Database &db, const std::string &userId)
{
    // The account deleted (with its organisation) since the token was checked.
    const auto stored = db.queryOne("SELECT * FROM users WHERE id = ?", {userId});
    if (!stored)
        failNotFound("الحساب غير موجود");
    const Json &user = *stored;
    // An account may belong to no organisation; the organisation fields are then answered as null.
    const auto organization = user["org_id"].is_null()
        ? std::nullopt
        : db.queryOne("SELECT * FROM organizations WHERE id = ?", {user["org_id"]});
    const auto employee = db.queryOne("SELECT * FROM employees WHERE user_id = ?", {userId});
    const std::string role = user["role"].get<std::string>();
    // An employee row decides the branch whatever the role. Without one, a branch administrator
    // gets one of the linked branches, the main one first and then the oldest; other accounts have
    // no branch.
    std::optional<Json> branch;
    if (employee)
        branch = db.queryOne("SELECT * FROM branches WHERE id = ?", {(*employee)["branch_id"]});
    else if (role == roles::branchAdmin)
        branch = db.queryOne("SELECT b.* FROM branches b JOIN branch_admin_branches l ON l.branch_id = b.id "
                             "WHERE l.user_id = ? ORDER BY b.is_main DESC, b.created_at LIMIT 1",
            {userId});
    // An employee's personal data lives on the employee row; a manager's on the account.
    const Json &person = role == roles::employee && employee ? *employee : user;
    const auto fromEmployee = [&](const char *key) { return employee ? nullableText((*employee)[key]) : Json(); };
    // Each end of the working day is chosen separately. The employee's own time counts only when
    // it is set and the default flag is off; otherwise the organisation's is used. With an own
    // start of 08:00, no own end and the flag off, the answer is 08:00 and the organisation's end.
    const auto workTime = [&](const char *key) {
        if (!employee)
            return Json();
        if (!(*employee)[key].is_null() && !wire::flag(*employee, "uses_organization_default_work_times"))
            return (*employee)[key];
        return organization ? (*organization)[key] : Json();
    };

    Json leaveEmployeeIds = Json::array();
    // Employees get an empty list even when the flag is set on their account, and so do accounts
    // without an organisation.
    if (wire::flag(user, "can_manage_leaves") && role != roles::employee && organization) {
        // The two queries take a different parameter: the first is bound to the organisation's id,
        // the second to the user's own id, through the branches linked to that user. The choice of
        // parameter below must follow the same role test. Both leave out the rows marked
        // is_branch_admin_proxy.
        const std::string scope = role == roles::orgAdmin
            ? "SELECT id FROM employees WHERE org_id = ? AND is_branch_admin_proxy = 0 ORDER BY full_name"
            : "SELECT e.id FROM employees e JOIN branch_admin_branches l ON l.branch_id = e.branch_id "
              "WHERE l.user_id = ? AND e.is_branch_admin_proxy = 0 ORDER BY e.full_name";
        for (const auto &row : db.query(scope, {role == roles::orgAdmin ? user["org_id"] : Json(userId)}))
            leaveEmployeeIds.push_back(row["id"]);
    }

    Json me = Json::object();
    me["user_id"] = userId;
    me["employee_id"] = employee ? (*employee)["id"] : Json();
    me["email"] = nullableText(user["email"]);
    me["role"] = role;
    me["org_id"] = user["org_id"];
    me["organization_name"] = organization ? (*organization)["name"] : Json();
    me["organization_email"] = organization ? (*organization)["email"] : Json();
    me["business_activity"] = organization ? (*organization)["business_activity"] : Json();
    me["branch_id"] = branch ? (*branch)["id"] : Json();
    me["branch_name"] = branch ? (*branch)["name"] : Json();
    me["branch_address"] = branch ? (*branch)["address"] : Json();
    me["full_name"] = person["full_name"];
    me["job_title"] = nullableText(person["job_title"]);
    me["employee_number"] = fromEmployee("employee_number");
    me["salary"] = fromEmployee("salary");
    me["salary_type"] = fromEmployee("salary_type");
    me["phone"] = nullableText(person["phone"]);
    me["notes"] = nullableText(person["notes"]);
    me["profile_image_url"] = nullableText(person["profile_image_url"]);
    me["work_start_time"] = workTime("work_start_time");
    me["work_end_time"] = workTime("work_end_time");
    me["push_manager_notifications_enabled"] = wire::flag(user, "push_manager_notifications_enabled");
    me["push_employee_notifications_enabled"] = wire::flag(user, "push_employee_notifications_enabled");
    me["is_active"] = wire::flag(user, "is_active");
    me["credentials_revision"] = user["credentials_revision"];
    me["can_manage_leaves"] = wire::flag(user, "can_manage_leaves");
    me["leave_manage_employee_ids"] = std::move(leaveEmployeeIds);
    me["created_at"] = user["created_at"];
    return me;
}

void login(RequestContext &ctx)
{
    const auto &body = ctx.body();
    const std::string password = body.text("password");
    const auto email = givenText(body, "email");
    const auto number = givenText(body, "employee_number");
    // Equal means both were given or neither was; exactly one must be.
    if (email.has_value() == number.has_value())
        failValidation(kOneIdentifier, {"body"}, "value_error");
    const auto user = email ? ctx.db.queryOne("SELECT * FROM users WHERE email = ?", {*email})
                            : ctx.db.queryOne("SELECT u.* FROM users u JOIN employees e ON e.user_id = u.id "
                                              "WHERE e.employee_number = ?",
                                {*number});
    // An account counts its attempts once, by whichever name it was reached.
    const std::string account = user ? attemptsKey((*user)["id"].get<std::string>())
                                     : (email ? "email:" + lowerAscii(*email) : "number:" + *number);
    // Reserved before the password is verified, so a failed try has already been counted when the
    // request ends with the error below.
    reserveAttempt(ctx, account);
    if (!user || !crypto::verifyPassword(password, (*user)["password_hash"].get<std::string>()))
        fail(400, kWrongCredentials);
    // Released as soon as the password proves right, before the check for a disabled account, so a
    // correct password on such an account does not use up attempts.
    ctx.server.signIns->release(account, ctx.request.remote_addr);
    const auto employeeRow = ctx.db.queryOne("SELECT is_active FROM employees WHERE user_id = ?", {(*user)["id"]});
    // Either row can disable the account; a user without an employee row is judged by the users
    // row alone. Coming after the password check, this answer reaches only someone who knows the
    // password.
    if (!wire::flag(*user, "is_active") || (employeeRow && !wire::flag(*employeeRow, "is_active")))
        fail(403, kAccountDisabled);
    const std::string orgId = (*user)["org_id"].is_string() ? (*user)["org_id"].get<std::string>() : "";
    ctx.send(signInAnswer(ctx, (*user)["id"].get<std::string>(), orgId, (*user)["role"].get<std::string>()));
}

void checkEmail(RequestContext &ctx)
{
    // Lower case, because registration stores the address that way and the query compares with the
    // stored text.
    const std::string email = lowerAscii(trimmed(ctx.query("email").value_or("")));
    // A malformed or missing address is answered as not available, without an error and without a
    // query.
    const bool available
        = looksLikeEmail(email) && !ctx.db.queryOne("SELECT 1 FROM users WHERE email = ?", {email}).has_value();
    ctx.send(Json {{"available", available}});
}

// Characters, not bytes: the names are mostly Arabic.
std::size_t characterCount(const std::string &text)
{
    // Counts the bytes that do not continue a UTF-8 sequence, those not of the form 10xxxxxx. One
    // Arabic letter takes two bytes but counts as 1, so it fails a minimum of two that size()
    // would let through. A combining mark counts as a character of its own.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void requireMinimumLength(const std::string &text, const char *key, const std::string &message)
{
    // The limit is fixed at two, and the messages passed in state it, so both have to change
    // together.
    if (characterCount(text) < 2)
        failValidation(message, {"body", key});
}

// Creates an organisation with its main branch and its administrator, and signs that administrator
// in. The whole body is validated before an attempt is reserved, so a form with a mistake costs
// none.
void registerOrganization(RequestContext &ctx)
{
    const auto &body = ctx.body();
    const std::string email = lowerAscii(body.nonBlankText("email"));
    if (!looksLikeEmail(email))
        failValidation("البريد الإلكتروني غير صالح", {"body", "email"});
    const std::string password = body.text("password");
    checkNewPassword(password, "password");
    const std::string managerName = body.nonBlankText("manager_full_name");
    const std::string phone = trimmed(body.optText("manager_phone").value_or(""));
    // Read as optional but required in effect: a missing title becomes an empty text and is
    // refused by the length check below, with that check's message.
    const std::string jobTitle = trimmed(body.optText("manager_job_title").value_or(""));
    const std::string company = body.nonBlankText("company_name");
    const std::string activity = trimmed(body.optText("business_activity").value_or(""));
    const std::string branchName = body.nonBlankText("branch_name");
    const double latitude = body.number("branch_latitude");
    const double longitude = body.number("branch_longitude");
    const double radius = body.number("branch_radius_meters");
    if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 180)
        failValidation("إحداثيات الفرع غير صالحة", {"body", "branch_latitude"});
    requireMinimumLength(managerName, "manager_full_name", "اسم المدير يجب أن يكون حرفين على الأقل");
    requireMinimumLength(jobTitle, "manager_job_title", "المسمى الوظيفي يجب أن يكون حرفين على الأقل");
    requireMinimumLength(company, "company_name", "اسم الشركة يجب أن يكون حرفين على الأقل");
    requireMinimumLength(branchName, "branch_name", "اسم الفرع يجب أن يكون حرفين على الأقل");
    // Both limits are allowed. Written as a negated range, the test also refuses a value that
    // compares false with everything.
    if (!(radius >= 5 && radius <= 500))
        failValidation("نصف قطر النطاق يجب أن يكون بين 5 و 500 متر", {"body", "branch_radius_meters"});
    const std::string address = trimmed(body.optText("branch_address").value_or(""));
    // Each registration costs a password hash: a taken e-mail counts as a failed attempt.
    const std::string attempt = "register:" + email;
    // Each new organisation from an address counts, whatever its e-mail.
    if (const auto wait = ctx.server.registrations->reserve(attempt, ctx.request.remote_addr))
        failTooManyRequests(kTooManyRegistrations, *wait);
    reserveAttempt(ctx, attempt);
    // Checked early to spare the hash when the address is already taken; the check inside the
    // transaction is the one that decides.
    if (ctx.db.queryOne("SELECT 1 FROM users WHERE email = ?", {email}))
        fail(400, kEmailTaken);
    // Hashed outside the transaction, so the slow work does not hold it open.
    const std::string passwordHash = crypto::hashPassword(password, ctx.server.options.passwordHashIterations);

    // Made before the transaction because the answer below needs both ids after it.
    const std::string orgId = crypto::newId();
    const std::string userId = crypto::newId();
    ctx.db.transaction([&] {
        // Asked again because another registration may have taken the address while the password
        // was being hashed. Failing here comes before the first insert, so no part of the
        // organisation is written.
        if (ctx.db.queryOne("SELECT 1 FROM users WHERE email = ?", {email}))
            fail(400, kEmailTaken);
        const auto now = ctx.server.clock.isoNow();
        ctx.db.execute("INSERT INTO organizations (id, name, business_activity, email, created_at) "
                       "VALUES (?, ?, ?, ?, ?)",
            {orgId, company, activity, email, now});
        // The value 1 marks this first branch as the main one, which meProfileJson prefers when it
        // picks a branch for an administrator.
        ctx.db.execute("INSERT INTO branches (id, org_id, name, address, is_main, latitude, longitude, radius_meters, "
                       "created_at) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)",
            {crypto::newId(), orgId, branchName, address, latitude, longitude, radius, now});
        ctx.db.execute("INSERT INTO users (id, org_id, role, email, password_hash, full_name, phone, job_title, "
                       "can_manage_leaves, created_at) VALUES (?, ?, 'org_admin', ?, ?, ?, ?, ?, 1, ?)",
            {userId, orgId, email, passwordHash, managerName, phone, jobTitle, now});
    });
    // Only the attempt is given back; the reservation in registrations stays, so successful
    // registrations still count towards that limit.
    ctx.server.signIns->release(attempt, ctx.request.remote_addr);
    ctx.send(signInAnswer(ctx, userId, orgId, std::string(roles::orgAdmin)));
}

void patchMe(RequestContext &ctx)
{
    const AuthUser &me = ctx.user();
    const auto &body = ctx.body();
    const std::string fullName = body.nonBlankText("full_name");
    // Leaving out phone or notes clears them, as both columns are written each time. The job title
    // and the organisation's texts further down are different: when absent or blank, they keep
    // their stored value.
    const auto phone = nullIfBlank(body.optText("phone"));
    const auto notes = nullIfBlank(body.optText("notes"));
    bool emailChanged = false;
    // An employee's changes go to the employees row, and an e-mail in the body is not read, so the
    // sign-in name stays as it is.
    if (me.isEmployee()) {
        const auto start = nullIfBlank(body.optText("work_start_time"));
        const auto end = nullIfBlank(body.optText("work_end_time"));
        for (const auto &[key, value] : {std::pair {"work_start_time", start}, std::pair {"work_end_time", end}})
            if (value && !wire::isTimeOfDay(*value))
                failValidation("الوقت يجب أن يكون بصيغة HH:mm", {"body", key});
        if (me.employeeId.empty())
            fail(400, "لا يوجد ملف موظف مرتبط بهذا الحساب");
        // The default flag is set only when both times are missing. With just one given it is off,
        // and meProfileJson fills the other from the organisation.
        ctx.db.execute("UPDATE employees SET full_name = ?, phone = ?, notes = ?, work_start_time = ?, "
                       "work_end_time = ?, uses_organization_default_work_times = ? WHERE id = ?",
            {fullName, phone, notes, start, end, !start && !end, me.employeeId});
    } else {
        const std::string email = lowerAscii(body.nonBlankText("email"));
        if (!looksLikeEmail(email))
            failValidation("البريد الإلكتروني غير صالح", {"body", "email"});
        ctx.db.transaction([&] {
            // The user's own row is left out, so saving the profile with an unchanged e-mail is
            // not refused as taken.
            if (ctx.db.queryOne("SELECT 1 FROM users WHERE email = ? AND id <> ?", {email, me.userId}))
                fail(400, kEmailTaken);
            // A new e-mail to sign in with ends the other sessions; this one goes on with the token answered below.
            emailChanged = ctx.db.execute("UPDATE users SET credentials_revision = credentials_revision + 1 "
                                          "WHERE id = ? AND (email IS NULL OR email <> ?)",
                               {me.userId, email})
                > 0;
            ctx.db.execute("UPDATE users SET full_name = ?, email = ?, phone = ?, notes = ? WHERE id = ?",
                {fullName, email, phone, notes, me.userId});
            if (const auto jobTitle = nullIfBlank(body.optText("job_title")))
                ctx.db.execute("UPDATE users SET job_title = ? WHERE id = ?", {*jobTitle, me.userId});
            // Keeps the name and phone in step on an employees row tied to this account; without
            // such a row it changes nothing.
            ctx.db.execute(
                "UPDATE employees SET full_name = ?, phone = ? WHERE user_id = ?", {fullName, phone, me.userId});
            // Other roles may send these keys, but they have no effect.
            if (me.isOrgAdmin()) {
                if (const auto name = nullIfBlank(body.optText("organization_name")))
                    ctx.db.execute("UPDATE organizations SET name = ? WHERE id = ?", {*name, me.orgId});
                if (const auto activity = nullIfBlank(body.optText("business_activity")))
                    ctx.db.execute(
                        "UPDATE organizations SET business_activity = ? WHERE id = ?", {*activity, me.orgId});
            }
        });
    }
    Json answer = meProfileJson(ctx.db, me.userId);
    // Signed after the transaction, so it carries the raised revision. With an unchanged e-mail
    // the answer has no token, and the client keeps the one it holds.
    if (emailChanged)
        answer["access_token"] = signInAnswer(ctx, me.userId, me.orgId, me.role)["access_token"];
    ctx.send(answer);
}

void patchNotificationSettings(RequestContext &ctx)
{
    const auto &body = ctx.body();
    // A column name cannot be bound as a parameter, so it is joined into the statement; it comes
    // from this fixed list and not from the request. A key missing from the body leaves its column
    // alone.
    for (const char *key : {"push_manager_notifications_enabled", "push_employee_notifications_enabled"})
        if (const auto value = body.optBoolean(key))
            ctx.db.execute(std::string("UPDATE users SET ") + key + " = ? WHERE id = ?", {*value, ctx.user().userId});
    ctx.send(meProfileJson(ctx.db, ctx.user().userId));
}

void changePassword(RequestContext &ctx)
{
    const auto &body = ctx.body();
    const std::string current = body.text("current_password");
    const std::string next = body.text("new_password");
    // Comes before the current password is checked, so a new one that is too short is refused
    // without that work.
    checkNewPassword(next, "new_password");
    if (!currentPasswordMatches(ctx, current))
        fail(400, "كلمة المرور الحالية غير صحيحة");
    // The hash and the revision change in one statement, so neither is stored without the other.
    // From revision 3 the row goes to 4, and the token signed below carries 4.
    ctx.db.execute("UPDATE users SET password_hash = ?, credentials_revision = credentials_revision + 1 WHERE id = ?",
        {crypto::hashPassword(next, ctx.server.options.passwordHashIterations), ctx.user().userId});
    // The other sessions end; the one that made the change goes on with a fresh token.
    const AuthUser &me = ctx.user();
    Json answer = signInAnswer(ctx, me.userId, me.orgId, me.role);
    answer["detail"] = "تم تغيير كلمة المرور";
    ctx.send(answer);
}

void uploadProfileImage(RequestContext &ctx)
{
    const AuthUser &me = ctx.user();
    // Refused before the upload is stored, so no file is left behind.
    if (me.isAppAdmin())
        failForbidden("تغيير صورة الملف الشخصي غير متاح لهذا الدور");
    const std::string url = storeImageUpload(ctx, "file", "profile");
    // Read before the update overwrites it, as the old address is needed afterwards to remove the
    // old file. The role picks the same table here, in the update and in meProfileJson.
    const auto before = me.isEmployee()
        ? ctx.db.queryOne("SELECT profile_image_url FROM employees WHERE user_id = ?", {me.userId})
        : ctx.db.queryOne("SELECT profile_image_url FROM users WHERE id = ?", {me.userId});
    if (me.isEmployee())
        ctx.db.execute("UPDATE employees SET profile_image_url = ? WHERE user_id = ?", {url, me.userId});
    else
        ctx.db.execute("UPDATE users SET profile_image_url = ? WHERE id = ?", {url, me.userId});
    // The old file goes last: if storing the new address fails, the profile still points to a file
    // that exists.
    if (before)
        removeStoredUpload(ctx.server, (*before)["profile_image_url"]);
    ctx.send(meProfileJson(ctx.db, me.userId));
}

} // namespace

Module authModule()
{
    Module module;
    module.name = "auth";
    module.routes = [](Router &router) {
        using Access = Router::Access;
        // These three are reached before there is a token, so they are opened explicitly. The
        // routes after them leave the access argument out, and their handlers work on ctx.user().
        router.post(R"(/auth/login)", login, Access::Public);
        router.get(R"(/auth/register-organization/check-email)", checkEmail, Access::Public);
        router.post(R"(/auth/register-organization)", registerOrganization, Access::Public);
        router.get(R"(/auth/me)", [](RequestContext &ctx) { ctx.send(meProfileJson(ctx.db, ctx.user().userId)); });
        router.patch(R"(/auth/me)", patchMe);
        router.patch(R"(/auth/me/notification-settings)", patchNotificationSettings);
        router.post(R"(/auth/change-password)", changePassword);
        router.post(R"(/auth/me/profile-image)", uploadProfileImage);
    };
    return module;
}

} // namespace devserver
