/*
 * Carries one HTTP request from sign-in to reply: who is calling, what was sent and which branches
 * and employees the caller may reach. authenticate must run first, since it fills the user that
 * the role and branch checks read through user(). The body is parsed on first use and then kept.
 * Checks that fail leave through the fail functions, so a handler continues only with accepted
 * values and ends with send or noContent.
 */
#include "request_context.h"

#include "api_error.h"
#include "body_limits.h"
#include "json_depth.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

namespace devserver {

namespace {

constexpr const char *kNotSignedIn = "يجب تسجيل الدخول";
constexpr const char *kInvalidToken = "رمز الدخول غير صالح، يرجى تسجيل الدخول من جديد";
constexpr const char *kExpiredToken = "انتهت صلاحية الجلسة، يرجى تسجيل الدخول من جديد";

} // namespace

RequestContext::RequestContext(const httplib::Request &req, httplib::Response &res, ServerState &state)
    : request(req)
    , response(res)
    , server(state)
    , db(*state.db)
{ }

void RequestContext::authenticate()
{
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kScheme = "bearer ";
    // Folds only ASCII capitals of the header, so "Bearer" and "BEARER" both match; the expected
    // text must itself be lower case.
    const auto sameLetter = [](char expected, char actual) {
        return expected == (actual >= 'A' && actual <= 'Z' ? static_cast<char>(actual - 'A' + 'a') : actual);
    };
    // The length is tested first because std::equal reads as many header characters as the scheme
    // has. A scheme with nothing after it counts as not signed in.
    if (header.size() <= kScheme.size() || !std::equal(kScheme.begin(), kScheme.end(), header.begin(), sameLetter))
        fail(401, kNotSignedIn);
    TokenSigner::Failure failure = TokenSigner::Failure::None;
    const auto claims = server.tokens->verify(trimmed(header.substr(kScheme.size())), failure);
    if (!claims)
        fail(401, failure == TokenSigner::Failure::Expired ? kExpiredToken : kInvalidToken);

    // The user is read again on each authentication, so switching an account off takes effect
    // before its token expires.
    const auto row = db.queryOne(
        "SELECT id, org_id, role, is_active, credentials_revision FROM users WHERE id = ?", {claims->userId});
    // A change of type, e-mail, employee number or password bumps the revision: older tokens no longer sign in.
    if (!row || !wire::flag(*row, "is_active") || (*row)["role"] != claims->role
        || (*row)["credentials_revision"] != Json(claims->credentialsRevision))
        fail(401, kInvalidToken);
    AuthUser user;
    user.userId = claims->userId;
    // A user without an organisation gets an empty id, which canSeeBranch refuses.
    user.orgId = (*row)["org_id"].is_string() ? (*row)["org_id"].get<std::string>() : std::string();
    user.role = claims->role;
    // A user of another role may have an employee row as well; its ids are filled in, but its
    // is_active flag does not end that session.
    if (const auto employee
        = db.queryOne("SELECT id, branch_id, is_active FROM employees WHERE user_id = ?", {user.userId})) {
        // A switched-off employee loses the session as well as the sign-in.
        if (user.isEmployee() && !wire::flag(*employee, "is_active"))
            fail(401, kInvalidToken);
        user.employeeId = (*employee)["id"].get<std::string>();
        user.branchId = (*employee)["branch_id"].get<std::string>();
    }
    if (user.isBranchAdmin()) {
        for (const auto &link :
            db.query("SELECT branch_id FROM branch_admin_branches WHERE user_id = ? ORDER BY branch_id", {user.userId}))
            user.branchIds.push_back(link["branch_id"].get<std::string>());
    }
    // Set last, so a failure on the way leaves user() still answering 401.
    _user = std::move(user);
}

const AuthUser &RequestContext::user() const
{
    if (!_user)
        fail(401, kNotSignedIn);
    return *_user;
}

std::string RequestContext::param(std::size_t index) const
{
    // Index 0 is the whole matched path and the route's first group is 1; an index past the end
    // gives an empty text.
    return index < request.matches.size() ? std::string(request.matches[index]) : std::string();
}

std::optional<std::string> RequestContext::query(const std::string &key) const
{
    if (!request.has_param(key.c_str()))
        return std::nullopt;
    return request.get_param_value(key.c_str());
}

int RequestContext::queryInt(const std::string &key, int fallback, int min, int max) const
{
    const auto text = query(key);
    if (!text || text->empty())
        return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one number in range. "12abc" stops before the end, an overflow sets
    // the error code, and a leading blank or plus sign is not accepted.
    if (error != std::errc() || end != text->data() + text->size() || value < min || value > max)
        failValidation("قيمة \"" + key + "\" غير صالحة", {"query", key}, "int_parsing");
    return value;
}

std::optional<std::string> RequestContext::queryDate(const std::string &key, const DateQuery &rule) const
{
    std::optional<std::string> text = query(key);
    if (text && rule.trim)
        text = trimmed(*text);
    if (!text || (rule.emptyIsAbsent && text->empty())) {
        switch (rule.absent) {
        case DateQuery::Absent::today:
            return server.clock.orgDate();
        case DateQuery::Absent::nothing:
            return std::nullopt;
        case DateQuery::Absent::refused:
            break;
        }
        // An absent date that the rule refuses goes through the date check as an empty text, so
        // the refusal carries the rule's own message and type.
        text = std::string();
    }
    if (!wire::isDate(*text))
        failValidation(rule.message, {"query", key}, rule.type);
    return text;
}

wire::PageRequest RequestContext::page(int defaultLimit, int maxLimit) const
{
    wire::PageRequest page;
    // Values outside the bounds are refused and not clamped, so asking for more than maxLimit is
    // an error.
    page.page = queryInt("page", 1, 1, 1000000);
    page.limit = queryInt("limit", defaultLimit, 1, maxLimit);
    return page;
}

const RequestBody &RequestContext::body()
{
    if (!_body) {
        bool tooDeep = false;
        Json parsed = parseWithinDepth(request.body, tooDeep);
        if (tooDeep)
            failValidation(
                "جسم الطلب متداخل بأكثر من " + std::to_string(kMaxJsonDepth) + " مستوى", {"body"}, "json_too_deep");
        if (parsed.is_discarded())
            failValidation("جسم الطلب ليس JSON صالحاً", {"body"}, "json_invalid");
        if (!parsed.is_object())
            failValidation("جسم الطلب يجب أن يكون كائن JSON", {"body"}, "dict_type");
        checkBodyLimits(parsed);
        // Kept only after the depth, syntax, type and limit checks have passed, so later calls
        // return the accepted body without parsing again.
        _body.emplace(std::move(parsed));
    }
    return *_body;
}

void RequestContext::requireRole(std::initializer_list<std::string_view> roles) const
{
    // user() answers 401 when nobody is signed in; a signed-in user with another role gets the
    // refusal below.
    const auto &role = user().role;
    if (std::find(roles.begin(), roles.end(), role) == roles.end())
        failForbidden();
}

void RequestContext::requireManager() const
{
    requireRole({roles::orgAdmin, roles::branchAdmin});
}

bool RequestContext::canSeeBranch(const Json &branchRow) const
{
    const AuthUser &me = user();
    // The empty test matters because a row with an empty org_id would otherwise equal a user who
    // has no organisation.
    if (branchRow.value("org_id", Json()) != Json(me.orgId) || me.orgId.empty())
        return false;
    const std::string id = branchRow.at("id").get<std::string>();
    if (me.isOrgAdmin())
        return true;
    if (me.isBranchAdmin())
        return std::find(me.branchIds.begin(), me.branchIds.end(), id) != me.branchIds.end();
    return me.isEmployee() && me.branchId == id;
}

// An unknown branch ends in 404, and one that exists but is outside the caller's reach ends in a
// refusal.
Json RequestContext::requireBranch(const std::string &branchId) const
{
    auto row = db.queryOne("SELECT * FROM branches WHERE id = ?", {branchId});
    if (!row)
        failNotFound("الفرع غير موجود");
    if (!canSeeBranch(*row))
        failForbidden();
    return std::move(*row);
}

Json RequestContext::requireEmployee(const std::string &employeeId) const
{
    // Both rows at one moment: a branch deleted with its staff in between would look like a foreign one.
    return db.transaction([&] {
        auto row = db.queryOne("SELECT * FROM employees WHERE id = ?", {employeeId});
        if (!row)
            failNotFound("الموظف غير موجود");
        const AuthUser &me = user();
        // Employees may load their own row without the branch check.
        const bool own = me.employeeId == employeeId;
        if (!own) {
            const auto branch = db.queryOne("SELECT * FROM branches WHERE id = ?", {(*row)["branch_id"]});
            // The manager test comes on top of canSeeBranch, which is true for any employee of the
            // branch; without it colleagues could load each other's rows.
            if (!me.isManager() || !branch || !canSeeBranch(*branch))
                failForbidden();
        }
        return std::move(*row);
    });
}

Json RequestContext::requireWritableEmployee(const std::string &employeeId) const
{
    Json employee = requireEmployee(employeeId);
    // A branch admin who may read such an employee still cannot change it; that takes an
    // organisation admin.
    if (wire::flag(employee, "is_branch_admin_proxy") && !user().isOrgAdmin())
        failForbidden();
    return employee;
}

// Builds an SQL condition that limits a query to the caller's branches, with the values to bind in
// the same order. The column name goes into the SQL text as it stands, so it must be a name fixed
// in the code.
std::pair<std::string, SqlParams> RequestContext::branchScope(const std::string &branchColumn) const
{
    const AuthUser &me = user();
    if (me.isOrgAdmin())
        return {branchColumn + " IN (SELECT id FROM branches WHERE org_id = ?)", {me.orgId}};
    if (me.isBranchAdmin()) {
        // The condition "0" is false for every row, so an admin without branches gets an empty
        // result.
        if (me.branchIds.empty())
            return {"0", {}};
        std::string placeholders;
        SqlParams params;
        for (const auto &id : me.branchIds) {
            // Three branches give "?, ?, ?", one mark for each id added to the parameters.
            placeholders += placeholders.empty() ? "?" : ", ?";
            params.emplace_back(id);
        }
        return {branchColumn + " IN (" + placeholders + ")", params};
    }
    if (me.isEmployee() && !me.branchId.empty())
        return {branchColumn + " = ?", {me.branchId}};
    return {"0", {}};
}

void RequestContext::send(const Json &value, int status)
{
    response.status = status;
    // Invalid UTF-8 in a value is written as the replacement character; the default handler would
    // throw and lose the whole reply.
    response.set_content(value.dump(-1, ' ', false, Json::error_handler_t::replace), wire::kJsonContentType);
}

void RequestContext::noContent()
{
    response.status = 204;
}

} // namespace devserver
