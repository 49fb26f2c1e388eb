/*
 * Signs test users in and stores their session, which later client requests then use. One path
 * asks the server directly for a demo account by role; the other posts credentials through the API
 * client itself. The id lookups read /auth/me, so they need a stored session first.
 */
#include "support/demo_session.h"

#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "support/await_task.h"
#include "support/dev_server_http.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace testsupport {

using namespace corvantile;

QString signInAsDemo(const DevServerFixture &server, const std::string &role)
{
    const std::string token = DevServerHttp(server).signInAs(role);
    if (token.empty())
        throw std::runtime_error("demo sign-in failed for " + role);
    const auto account = DevServerHttp::demoAccount(role);
    // The email is preferred as the identifier, with the employee number as the fallback for
    // accounts that have no email.
    const std::string identifier = account.value("email", account.value("employee_number", std::string()));
    awaitTask(TokenStorage::saveSession(
        QString::fromStdString(token), QString::fromStdString(identifier), QString::fromStdString(role)));
    return QString::fromStdString(token);
}

void signInToDemo(const QString &identifierKey, const QString &identifier, const QString &password)
{
    // The key itself varies, "email" or "employee_number", so the same function serves both kinds
    // of login.
    json::Json body = json::Json::object();
    body[identifierKey.toStdString()] = identifier.toStdString();
    body["password"] = password.toStdString();
    const ApiResponse response = awaitTask(CorvantileApiClient::postJson(u"/auth/login"_s, body));
    // Checked before the body is read, so a refused login throws and leaves the stored session as
    // it was.
    response.requireSuccess(u"sign-in failed"_s);
    const json::Json answer = response.jsonObject();
    // The role is taken from the server's answer, whereas signInAsDemo stores the role it was
    // asked for.
    awaitTask(TokenStorage::saveSession(json::text(answer, "access_token"), identifier, json::text(answer, "role")));
}

namespace {

// Asks the server on each call and caches nothing, so the answer follows the latest sign-in.
json::Json me()
{
    const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
    response.requireSuccess(u"/auth/me failed"_s);
    return response.jsonObject();
}

} // namespace

QString signedInEmployeeId()
{
    return json::text(me(), "employee_id");
}

QString signedInUserId()
{
    return json::text(me(), "user_id");
}

} // namespace testsupport
