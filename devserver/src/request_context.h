#pragma once

#include "request_body.h"
#include "roles.h"
#include "server_state.h"
#include "wire.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

// The signed-in user, read from the database for every request after the token checked out.
struct AuthUser
{
    std::string userId;
    std::string orgId;
    std::string role; // org_admin, branch_admin, employee, app_admin
    std::string employeeId; // employee row of an employee (or a branch admin's proxy row), else ""
    std::string branchId; // an employee's branch
    std::vector<std::string> branchIds; // the branches a branch admin manages

    [[nodiscard]] bool is(std::string_view r) const { return role == r; }
    [[nodiscard]] bool isOrgAdmin() const { return is(roles::orgAdmin); }
    [[nodiscard]] bool isBranchAdmin() const { return is(roles::branchAdmin); }
    [[nodiscard]] bool isEmployee() const { return is(roles::employee); }
    [[nodiscard]] bool isAppAdmin() const { return is(roles::appAdmin); }
    [[nodiscard]] bool isManager() const { return roles::isManager(role); }
};

// How a date query ("yyyy-MM-dd", a real calendar day) is read; the endpoints differ in these and keep their answers.
struct DateQuery
{
    // What an absent value gives: a 422, the organisation's today, or nothing.
    enum class Absent { refused, today, nothing };

    std::string message; // of the 422
    Absent absent = Absent::refused;
    bool trim = false; // blanks around the value are dropped first
    bool emptyIsAbsent = true; // an empty value (after trimming) counts as absent; otherwise it is refused
    std::string type = "value_error"; // of the 422
};

// One request as a handler sees it: path captures, query, body, the user, scope checks, the answer.
class RequestContext final
{
public:
    RequestContext(const httplib::Request &request, httplib::Response &response, ServerState &server);

    const httplib::Request &request;
    httplib::Response &response;
    ServerState &server;
    Database &db;

    // The router calls this before the handler on every route that needs the token: 401 on failure.
    void authenticate();
    [[nodiscard]] const AuthUser &user() const;

    // Capture group i of the route pattern (1-based).
    [[nodiscard]] std::string param(std::size_t index) const;
    [[nodiscard]] std::optional<std::string> query(const std::string &key) const;
    // A whole-number query value within [min, max]; 422 otherwise.
    [[nodiscard]] int queryInt(const std::string &key, int fallback, int min, int max) const;
    // The date of a query value, by the endpoint's rule; nothing only for Absent::nothing. 422 otherwise.
    [[nodiscard]] std::optional<std::string> queryDate(const std::string &key, const DateQuery &rule) const;
    // "page" (from 1) and "limit" (1..maxLimit).
    [[nodiscard]] wire::PageRequest page(int defaultLimit = 20, int maxLimit = 200) const;
    // The JSON object body; malformed JSON or another top-level type answer 422.
    [[nodiscard]] const RequestBody &body();

    // 403 unless the user has one of the roles.
    void requireRole(std::initializer_list<std::string_view> roles) const;
    // org_admin or branch_admin.
    void requireManager() const;
    // The branch row when the user may see it: 404 when it does not exist, 403 when out of scope.
    [[nodiscard]] Json requireBranch(const std::string &branchId) const;
    // The employee row when the user may see it (a manager of its branch, or the employee itself).
    [[nodiscard]] Json requireEmployee(const std::string &employeeId) const;
    // The same row when the user may also write it: a branch administrator's own record (pay, leave, attendance,
    // papers, sign-in) is the organisation manager's alone, so other users get 403 on it.
    [[nodiscard]] Json requireWritableEmployee(const std::string &employeeId) const;
    [[nodiscard]] bool canSeeBranch(const Json &branchRow) const;
    // SQL fragment and parameters limiting a column holding branch ids to the user's branches,
    // e.g. auto [where, params] = ctx.branchScope("e.branch_id"); for org_admin only the organisation.
    [[nodiscard]] std::pair<std::string, SqlParams> branchScope(const std::string &branchColumn) const;

    void send(const Json &value, int status = 200);
    void noContent();

private:
    std::optional<AuthUser> _user;
    std::optional<RequestBody> _body;
};

} // namespace devserver
