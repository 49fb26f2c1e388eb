/*
 * Accepts a sign-in answer only when token and role are both usable texts, checking the token
 * first. One bad field rejects the whole answer, so callers never get a half-filled result.
 */
#include "model/auth/auth_login_result.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QString nonEmptyText(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    // The type test must come before get_ref, which throws its own error on a value that is not a
    // string. Nothing is trimmed, so a text of spaces passes.
    if (!value || !value->is_string() || value->get_ref<const std::string &>().empty())
        throw ApiParseError(QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم"));
    return json::textForm(*value);
}

} // namespace

AuthLoginResult AuthLoginResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    return {nonEmptyText(obj, "access_token"), nonEmptyText(obj, "role")};
}

} // namespace corvantile
