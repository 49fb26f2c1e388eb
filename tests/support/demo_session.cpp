#include "support/demo_session.h"

#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "support/await_task.h"

namespace testsupport {

using namespace corvantile;

void signInToDemo(const QString &identifierKey, const QString &identifier, const QString &password)
{
    json::Json body = json::Json::object();
    body[identifierKey.toStdString()] = identifier.toStdString();
    body["password"] = password.toStdString();
    const ApiResponse response = awaitTask(CorvantileApiClient::postJson(QStringLiteral("/auth/login"), body));
    response.requireSuccess(QStringLiteral("sign-in failed"));
    const json::Json answer = response.jsonObject();
    awaitTask(TokenStorage::saveSession(json::text(answer, "access_token"), identifier, json::text(answer, "role")));
}

namespace {

json::Json me()
{
    const ApiResponse response = awaitTask(CorvantileApiClient::get(QStringLiteral("/auth/me"), true));
    response.requireSuccess(QStringLiteral("/auth/me failed"));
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
