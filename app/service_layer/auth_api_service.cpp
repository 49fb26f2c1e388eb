/*
 * Sends the account requests of "/auth" and turns each answer into a typed result. A method builds
 * a JSON body or a query, awaits CorvantileApiClient, passes the status through requireSuccess
 * with a translated fallback text, and reads the JSON only after that. Calls that need nothing but
 * the profile go through readProfile. Changing the password or the administrator's own profile has
 * one more step: keepSessionWithAnsweredToken stores the token of the answer, so those two also
 * write to TokenStorage, the only state shared here.
 */
#include "service_layer/auth_api_service.h"

#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "core/user_roles.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcAuthApiService, "AuthApiService", QtInfoMsg)

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// QString holds UTF-16 while the JSON strings are UTF-8; toStdString converts between them, so
// Arabic names and passwords keep their characters.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// A trimmed text, or JSON null when it is blank.
json::Json trimmedOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? json::Json(nullptr) : json::Json(utf8(trimmed));
}

// An absent text and one of spaces count the same. Where this returns true the optional holds a
// value, so callers dereference it without another check.
bool present(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

// Collects the key names and leaves out the values, so that the log line of a sign-in shows which
// fields were sent but not what they held. A body with the single field "password" gives
// "[password]".
QString bodyKeys(const json::Json &body)
{
    QStringList keys;
    for (const auto &item : body.items())
        keys.append(QString::fromStdString(item.key()));
    return u"["_s + keys.join(u", "_s) + u"]"_s;
}

// Takes the request as a task that is still to be awaited, so a call site can pass the client call
// directly; the task cannot be copied and has to be moved into co_await. The fallback text is
// taken by value because the coroutine must own it while it is suspended. Any 2xx passes unless
// the caller narrows it, as fetchMe does.
QCoro::Task<MeProfile> readProfile(
    QCoro::Task<ApiResponse> request, QString fallback, SuccessStatus accepted = SuccessStatus::Any2xx)
{
    const ApiResponse response = co_await std::move(request);
    response.requireSuccess(fallback, accepted);
    co_return MeProfile::fromApi(response.jsonObject());
}

// A change of sign-in data ends the account's older sessions; this one goes on with the token the answer carries.
QCoro::Task<> keepSessionWithAnsweredToken(json::Json answer, QString email)
{
    // The type check comes first because an answer that is a list or null has no keys to look up;
    // it is treated like one without a token.
    const std::optional<QString> token
        = answer.is_object() ? json::optTrimmedText(answer, "access_token") : std::nullopt;
    // Without a new token the stored session stays as it is, and the operation that called this
    // still succeeds.
    if (!token || token->isEmpty())
        co_return;
    // saveSession writes token, e-mail and role together, so the role already stored is read and
    // written back; otherwise a new token would cost the session its role. With no stored role an
    // empty one is saved.
    const QString role = TokenStorage::userRole().value_or(QString());
    co_await TokenStorage::saveSession(*token, email, role);
}

} // namespace

QCoro::Task<AuthLoginResult> AuthApiService::login(
    std::optional<QString> email, std::optional<QString> employeeNumber, QString password) const
{
    // Equal flags mean both were given or neither was, and both cases fail before any request. An
    // e-mail of "  " with employee number " 17 " gives false and true, so it passes and sends
    // "17". The else branch below relies on this check: without an e-mail, employeeNumber is sure
    // to hold a value.
    if (present(email) == present(employeeNumber))
        throw ApiException(QCoreApplication::translate("ServerFailures", "مرّر البريد أو معرف الموظف (واحد فقط)"));
    json::Json body = {{"password", utf8(password)}};
    if (present(email))
        body["email"] = utf8(email->trimmed());
    else
        body["employee_number"] = utf8(employeeNumber->trimmed());

    const QString path = u"/auth/login"_s;
    // Has to be logged before the request, since postJson takes the body by move and its keys
    // can't be relied on afterwards.
    qCInfo(lcAuthApiService).noquote() << u"[login] POST "_s + apiUrl(path) + u"\n  body keys: "_s + bodyKeys(body)
            + u" (password hidden)"_s;
    const ApiResponse response = co_await CorvantileApiClient::postJson(path, std::move(body));
    qCInfo(lcAuthApiService).noquote() << u"[login] response status="_s + QString::number(response.statusCode);
    // Stricter than the default: an answer such as 204, which carries no body to build a login
    // result from, does not count as a sign-in.
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الدخول"), SuccessStatus::Only200);
    co_return AuthLoginResult::fromApi(response.jsonObject());
}

QCoro::Task<bool> AuthApiService::isRegisterOrganizationEmailAvailable(QString email) const
{
    const QString normalized = email.trimmed().toLower();
    if (normalized.isEmpty())
        co_return false;
    ApiQuery query {{u"email"_s, normalized}};
    const ApiResponse response
        = co_await CorvantileApiClient::get(u"/auth/register-organization/check-email"_s, false, std::move(query));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل التحقق من البريد"));
    co_return json::boolean(response.jsonObject(), "available");
}

// The texts are trimmed and the e-mail lower-cased, but the password goes out exactly as typed,
// because spaces may belong to it. Required fields are not checked here: a blank one is sent as an
// empty string, so the caller validates the form first.
QCoro::Task<AuthLoginResult> AuthApiService::registerOrganization(OrganizationRegistration r) const
{
    json::Json body = {
        {"email", utf8(r.email.trimmed().toLower())},
        {"password", utf8(r.password)},
        {"manager_full_name", utf8(r.managerFullName.trimmed())},
        {"manager_phone", utf8(r.managerPhone.trimmed())},
        {"manager_job_title", utf8(r.managerJobTitle.trimmed())},
        {"company_name", utf8(r.companyName.trimmed())},
        {"business_activity", utf8(r.businessActivity.trimmed())},
        {"branch_name", utf8(r.branchName.trimmed())},
        {"branch_latitude", r.branchLatitude},
        {"branch_longitude", r.branchLongitude},
        {"branch_radius_meters", r.branchRadiusMeters},
    };
    // An optional field: with no address the key is left out altogether instead of being sent
    // empty.
    if (present(r.branchAddress))
        body["branch_address"] = utf8(r.branchAddress->trimmed());
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/auth/register-organization"_s, std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إنشاء الحساب"), SuccessStatus::Only200);
    co_return AuthLoginResult::fromApi(response.jsonObject());
}

QCoro::Task<MeProfile> AuthApiService::fetchMe() const
{
    co_return co_await readProfile(CorvantileApiClient::get(u"/auth/me"_s, true),
        QCoreApplication::translate("ServerFailures", "فشل جلب الملف الشخصي"), SuccessStatus::Only200);
}

// Sends all five keys on every call, so the caller must also pass the values that did not change.
// A blank phone, note or time becomes JSON null, while a blank name stays an empty string.
QCoro::Task<MeProfile> AuthApiService::patchMeProfile(
    QString fullName, QString phone, QString notes, QString workStartTime, QString workEndTime) const
{
    json::Json body = {
        {"full_name", utf8(fullName.trimmed())},
        {"phone", trimmedOrNull(phone)},
        {"notes", trimmedOrNull(notes)},
        {"work_start_time", trimmedOrNull(workStartTime)},
        {"work_end_time", trimmedOrNull(workEndTime)},
    };
    co_return co_await readProfile(CorvantileApiClient::patchJson(u"/auth/me"_s, std::move(body)),
        QCoreApplication::translate("ServerFailures", "فشل حفظ التعديلات"));
}

// Blank values are handled in three ways: name and e-mail are sent regardless, phone and notes
// turn into null, and job title and the organisation fields are left out of the body.
QCoro::Task<MeProfile> AuthApiService::patchAdminMeProfile(AdminProfileChanges c) const
{
    json::Json body = {
        {"full_name", utf8(c.fullName.trimmed())},
        {"email", utf8(c.email.trimmed())},
        {"phone", trimmedOrNull(c.phone)},
        {"notes", trimmedOrNull(c.notes)},
    };
    if (!c.jobTitle.trimmed().isEmpty())
        body["job_title"] = utf8(c.jobTitle.trimmed());
    // Organisation fields go out only for an organisation administrator; for other roles, values
    // set in the changes are dropped without an error.
    if (roles::isOrgAdmin(c.role)) {
        if (present(c.organizationName))
            body["organization_name"] = utf8(c.organizationName->trimmed());
        if (present(c.businessActivity))
            body["business_activity"] = utf8(c.businessActivity->trimmed());
    }
    // Kept for the session saved below, so that the stored e-mail matches the one just sent. Its
    // letter case is not changed, unlike at sign-up.
    const QString email = c.email.trimmed();
    const ApiResponse response = co_await CorvantileApiClient::patchJson(u"/auth/me"_s, std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ التعديلات"));
    // Read before the session is touched: if the answer cannot be turned into a profile and this
    // throws, the stored token stays as it was.
    MeProfile profile = MeProfile::fromApi(response.jsonObject());
    QCoro::Task<> keeping = keepSessionWithAnsweredToken(response.json(), email);
    // Awaited before returning, so that the new token is already stored when the caller gets the
    // profile and sends its next request.
    co_await std::move(keeping);
    co_return profile;
}

// A setting without a value is left out of the body, so false and "not given" stay distinct. With
// neither given the request still goes out, with the empty object {}.
QCoro::Task<MeProfile> AuthApiService::patchNotificationSettings(
    std::optional<bool> managerEnabled, std::optional<bool> employeeEnabled) const
{
    json::Json body = json::Json::object();
    if (managerEnabled)
        body["push_manager_notifications_enabled"] = *managerEnabled;
    if (employeeEnabled)
        body["push_employee_notifications_enabled"] = *employeeEnabled;
    co_return co_await readProfile(CorvantileApiClient::patchJson(u"/auth/me/notification-settings"_s, std::move(body)),
        QCoreApplication::translate("ServerFailures", "فشل حفظ إعدادات الإشعارات"));
}

QCoro::Task<> AuthApiService::changePassword(QString currentPassword, QString newPassword) const
{
    json::Json body = {{"current_password", utf8(currentPassword)}, {"new_password", utf8(newPassword)}};
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/auth/change-password"_s, std::move(body), true);
    response.requireSuccess(
        QCoreApplication::translate("ServerFailures", "فشل تغيير كلمة المرور"), SuccessStatus::Only200);
    // This operation is not given an e-mail, so the stored one is read and saved again next to the
    // new token.
    QCoro::Task<> keeping
        = keepSessionWithAnsweredToken(response.json(), TokenStorage::userEmail().value_or(QString()));
    co_await std::move(keeping);
}

// The answer to the upload is read as a whole profile, so the caller can replace its copy without
// a fetchMe.
QCoro::Task<MeProfile> AuthApiService::uploadMyProfileImage(QString filePath) const
{
    co_return co_await readProfile(CorvantileApiClient::postMultipart(u"/auth/me/profile-image"_s, std::move(filePath)),
        QCoreApplication::translate("ServerFailures", "فشل رفع الصورة"));
}

} // namespace corvantile
