/*
 * Talks to the server's "/branch-admins" area: listing, creating, changing and deleting
 * administrators, and reading or setting their attendance, tasks and permissions. Paths for a
 * single administrator come from adminPath, and the answer is parsed only after requireSuccess has
 * accepted the status. The image, attendance and tasks operations first pass the id through
 * requiredUserId; the others put it into the path as given.
 */
#include "service_layer/branch_admins_api_service.h"

#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "model/json_body.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The id is run through pathSegment because it becomes one part of the path; the tail is appended
// unchanged and so must bring its own leading "/". Id "42" with tail "/tasks-profile" gives
// "/branch-admins/42/tasks-profile".
QString adminPath(const QString &userId, const QString &tail = {})
{
    return u"/branch-admins/"_s + pathSegment(userId) + tail;
}

// The trimmed id of the profile operations, which refuse a blank one before any request.
QString requiredUserId(const QString &userId)
{
    QString id = userId.trimmed();
    if (id.isEmpty())
        throw ApiException(u"userId is required"_s);
    return id;
}

} // namespace

// A failed status is an error, but a successful answer of the wrong shape ends as an empty list,
// which the caller can't tell from a branch without administrators.
QCoro::Task<QList<BranchAdminUser>> BranchAdminsApiService::fetchBranchAdmins(std::optional<QString> branchId) const
{
    ApiQuery query;
    if (branchId && !branchId->trimmed().isEmpty())
        query.append({u"branch_id"_s, branchId->trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/branch-admins"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب مدراء الفروع"));
    const json::Json answer = response.json();
    QList<BranchAdminUser> admins;
    if (!answer.is_array())
        co_return admins;
    for (const json::Json &element : answer)
        if (element.is_object())
            admins.append(BranchAdminUser::fromApi(element));
    co_return admins;
}

// The address is trimmed and lower-cased before it is asked for. The excluded id is added only
// when it has text, so a form for a new administrator can leave it out.
QCoro::Task<bool> BranchAdminsApiService::isAdminEmailAvailable(
    QString email, std::optional<QString> excludeUserId) const
{
    const QString address = email.trimmed().toLower();
    if (address.isEmpty())
        co_return false;
    ApiQuery query {{u"email"_s, address}};
    if (excludeUserId && !excludeUserId->trimmed().isEmpty())
        query.append({u"exclude_user_id"_s, excludeUserId->trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/branch-admins/check-email"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل التحقق من البريد"));
    // An answer without a usable "available" counts as not available, so an address is accepted
    // only when the server has said so.
    co_return json::optBoolean(response.jsonObject(), "available").value_or(false);
}

QCoro::Task<BranchAdminUser> BranchAdminsApiService::createBranchAdmin(BranchAdminCreateRequest request) const
{
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/branch-admins"_s, request.toJson(), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إضافة مدير فرع"));
    co_return BranchAdminUser::fromApi(response.jsonObject());
}

// The id is neither trimmed nor checked here, so the caller must pass one that is not blank. The
// returned user is read from the server's answer, not built from the request.
QCoro::Task<BranchAdminUser> BranchAdminsApiService::patchBranchAdmin(
    QString userId, BranchAdminPatchRequest request) const
{
    const ApiResponse response = co_await CorvantileApiClient::patchJson(adminPath(userId), request.toJson());
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تعديل مدير فرع"));
    co_return BranchAdminUser::fromApi(response.jsonObject());
}

// Only the status is looked at, so an answer without a body is fine. The id needs the same care as
// in patchBranchAdmin.
QCoro::Task<> BranchAdminsApiService::deleteBranchAdmin(QString userId) const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(adminPath(userId));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف مدير فرع"));
}

QCoro::Task<BranchAdminUser> BranchAdminsApiService::uploadBranchAdminProfileImage(
    QString filePath, QString userId) const
{
    // The id is checked before the upload starts. As this runs inside the coroutine, the exception
    // for a blank id reaches the caller when it awaits the task.
    const QString path = adminPath(requiredUserId(userId), u"/profile-image"_s);
    const ApiResponse response = co_await CorvantileApiClient::postMultipart(path, filePath);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل رفع الصورة"));
    co_return BranchAdminUser::fromApi(response.jsonObject());
}

QCoro::Task<BranchAdminAttendanceProfile> BranchAdminsApiService::fetchAttendanceProfile(QString userId) const
{
    const QString path = adminPath(requiredUserId(userId), u"/attendance-profile"_s);
    const ApiResponse response = co_await CorvantileApiClient::get(path, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب إعدادات الحضور"));
    co_return BranchAdminAttendanceProfile::fromApi(response.jsonObject());
}

// Writes to the same path fetchAttendanceProfile reads from and gives back the same type, so the
// caller can show the result without fetching again.
QCoro::Task<BranchAdminAttendanceProfile> BranchAdminsApiService::setAttendanceEnabled(
    bool enabled, QString userId, std::optional<QString> workStartTime, std::optional<QString> workEndTime) const
{
    const QString path = adminPath(requiredUserId(userId), u"/attendance-profile"_s);
    json::Json body = json::Json::object();
    // The switch is part of every request, the times only when they have text. Turning attendance
    // off without times sends just {"enabled": false}; a blank time is left out, not sent as null.
    body["enabled"] = enabled;
    if (workStartTime && !workStartTime->trimmed().isEmpty())
        body["work_start_time"] = records::jsonText(workStartTime->trimmed());
    if (workEndTime && !workEndTime->trimmed().isEmpty())
        body["work_end_time"] = records::jsonText(workEndTime->trimmed());
    const ApiResponse response = co_await CorvantileApiClient::patchJson(path, std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحديث إعدادات الحضور"));
    co_return BranchAdminAttendanceProfile::fromApi(response.jsonObject());
}

// A blank id fails before the request, as with the attendance profile.
QCoro::Task<BranchAdminTasksProfile> BranchAdminsApiService::fetchTasksProfile(QString userId) const
{
    const QString path = adminPath(requiredUserId(userId), u"/tasks-profile"_s);
    const ApiResponse response = co_await CorvantileApiClient::get(path, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب إعدادات المهام"));
    co_return BranchAdminTasksProfile::fromApi(response.jsonObject());
}

// Here the id goes into the path untrimmed and unchecked, unlike in the two profile reads above.
QCoro::Task<EmployeeAccountPermissions> BranchAdminsApiService::fetchAccountPermissions(QString userId) const
{
    const ApiResponse response = co_await CorvantileApiClient::get(adminPath(userId, u"/account-permissions"_s), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الصلاحيات"));
    co_return EmployeeAccountPermissions::fromApi(response.jsonObject());
}

// The body is passed on as the caller built it, with no check of its keys. The result type differs
// from that of fetchAccountPermissions, so the two answers are not interchangeable.
QCoro::Task<EmployeeAccountPermissionsPatchResult> BranchAdminsApiService::patchAccountPermissions(
    QString userId, json::Json body) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(adminPath(userId, u"/account-permissions"_s), std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ الصلاحيات"));
    co_return EmployeeAccountPermissionsPatchResult::fromApi(response.jsonObject());
}

} // namespace corvantile
