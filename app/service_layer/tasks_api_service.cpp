/*
 * Turns task operations into HTTP requests and the JSON answers back into rows. A typical
 * operation builds a path, query or body, awaits the API client, lets requireSuccess reject a
 * failed response, and only then parses the answer; that order keeps an error answer from being
 * read as a task. The operations are coroutines that take their arguments by value, since a
 * reference could dangle while a request is awaited. The small helpers above them keep the shared
 * body and query rules the same for the single, recurring and update calls.
 */
#include "service_layer/tasks_api_service.h"

#include "core/corvantile_api_client.h"
#include "core/organization_timezone.h"
#include "rules/task_status_rules.h"
#include "service_layer/page_loop.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString taskPath(const QString &taskId)
{
    return u"/tasks/"_s + pathSegment(taskId);
}

// Only "series" adds a parameter; any other scope, an empty one included, sends no scope at all.
ApiQuery scopeQuery(const QString &scope)
{
    if (scope == u"series")
        return {{u"scope"_s, u"series"_s}};
    return {};
}

json::Json stopsJson(const QList<VisitLocation> &stops)
{
    json::Json list = json::Json::array();
    for (const VisitLocation &stop : stops)
        list.push_back(stop.toApi());
    return list;
}

// Called before a body is built, so a visit without stops fails without a request. Other kinds
// pass with or without stops.
void requireStopsForVisit(const QString &kind, const QList<VisitLocation> &stops)
{
    if (kind == u"visit" && stops.isEmpty())
        throw ApiException(u"visitLocations required when kind is visit"_s);
}

// A description that is missing or only spaces leaves its key out of the body. Stops go in for a
// visit alone: a list given with another kind is dropped without an error.
void addDescriptionAndStops(
    json::Json &body, const std::optional<QString> &description, const QString &kind, const QList<VisitLocation> &stops)
{
    if (description && !description->trimmed().isEmpty())
        body["description"] = utf8(description->trimmed());
    if (kind == u"visit")
        body["visit_locations"] = stopsJson(stops);
}

} // namespace

QString taskStatusLabelAr(const QString &status)
{
    return taskStatusLabel(status);
}

// Fetches one page. An empty branch or employee id means no filter on it, so its parameter is left
// out instead of being sent empty.
QCoro::Task<TasksListResult> TasksApiService::fetchTasks(
    QString branchId, QString employeeId, qint64 limit, qint64 page) const
{
    ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(limit)}};
    if (!branchId.isEmpty())
        query.append({u"branch_id"_s, branchId});
    if (!employeeId.isEmpty())
        query.append({u"employee_id"_s, employeeId});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/tasks"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب المهام"));
    co_return TasksListResult::fromApi(response.jsonObject());
}

// Gathers the pages of fetchTasks, asking for 100 tasks at a time, into one result. The page
// function holds this, so the service must outlive the awaited task.
QCoro::Task<TasksListResult> TasksApiService::fetchAllTasks(QString branchId, QString employeeId) const
{
    const auto fetchPage
        = [this, branchId, employeeId](qint64 page) { return fetchTasks(branchId, employeeId, 100, page); };
    TasksListResult all = co_await page_loop::collectPages<TasksListResult>(fetchPage);
    // The merged result holds the rows of all collected pages, so it presents itself as a single
    // page.
    all.pages = 1;
    co_return all;
}

QCoro::Task<TaskListRow> TasksApiService::fetchTask(QString taskId) const
{
    const ApiResponse response = co_await CorvantileApiClient::get(taskPath(taskId), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب المهمة"), SuccessStatus::Only200);
    co_return TaskListRow::fromApi(response.jsonObject());
}

// Creates one task for one employee. The description and stops follow the rules of
// addDescriptionAndStops, and the returned row is read from the server's answer, not from the
// arguments.
QCoro::Task<TaskListRow> TasksApiService::createTask(QString employeeId, QString title,
    std::optional<QString> description, QDateTime dueDate, double deductionAmount, QString kind,
    QList<VisitLocation> visitLocations) const
{
    requireStopsForVisit(kind, visitLocations);
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["title"] = utf8(title.trimmed());
    // The due date is sent as the text that OrganizationTimezone makes of the instant, the same
    // conversion the other create and update calls use, so they agree on the format.
    body["due_date"] = utf8(OrganizationTimezone::instantToApiIso(dueDate));
    body["deduction_amount"] = deductionAmount;
    body["kind"] = utf8(kind);
    addDescriptionAndStops(body, description, kind, visitLocations);
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/tasks"_s, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إنشاء المهمة"), SuccessStatus::Only200);
    co_return TaskListRow::fromApi(response.jsonObject());
}

// Creates one task per due date with a single request; title, deduction, kind and stops are shared
// by all of them.
QCoro::Task<QList<TaskListRow>> TasksApiService::createRecurringTasks(QString employeeId, QString title,
    std::optional<QString> description, QList<QDateTime> dueDates, double deductionAmount, QString kind,
    QList<VisitLocation> visitLocations) const
{
    requireStopsForVisit(kind, visitLocations);
    // Like the stops check, this throws before anything is sent.
    if (dueDates.isEmpty())
        throw ApiException(u"dueDates required"_s);
    json::Json dates = json::Json::array();
    // as_const keeps the loop from detaching the implicitly shared list, which would copy it.
    for (const QDateTime &due : std::as_const(dueDates))
        dates.push_back(utf8(OrganizationTimezone::instantToApiIso(due)));
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["title"] = utf8(title.trimmed());
    body["due_dates"] = std::move(dates);
    body["deduction_amount"] = deductionAmount;
    body["kind"] = utf8(kind);
    addDescriptionAndStops(body, description, kind, visitLocations);
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/tasks/recurring"_s, body, true);
    response.requireSuccess(
        QCoreApplication::translate("ServerFailures", "فشل إنشاء المهام المكررة"), SuccessStatus::Only200);
    const json::Json answer = response.jsonObject();
    // The answer is read leniently: without an "items" array the list comes back empty, and
    // elements that are not objects are skipped. The result can therefore be shorter than dueDates
    // even though the request succeeded.
    QList<TaskListRow> tasks;
    if (const json::Json *items = json::find(answer, "items"); items && items->is_array()) {
        for (const json::Json &element : *items) {
            if (element.is_object())
                tasks.append(TaskListRow::fromApi(element));
        }
    }
    co_return tasks;
}

// Creates a task addressed to a branch instead of an employee, with a reward. It takes no kind or
// stops, so the visit rules do not apply here.
QCoro::Task<TaskListRow> TasksApiService::createPoolTask(QString branchId, QString title,
    std::optional<QString> description, QDateTime dueDate, double deductionAmount, QString rewardMode,
    std::optional<double> rewardAmountIqd, std::optional<double> rewardPoints) const
{
    json::Json body = json::Json::object();
    body["branch_id"] = utf8(branchId);
    body["title"] = utf8(title.trimmed());
    body["due_date"] = utf8(OrganizationTimezone::instantToApiIso(dueDate));
    body["deduction_amount"] = deductionAmount;
    body["reward_mode"] = utf8(rewardMode);
    if (description && !description->trimmed().isEmpty())
        body["description"] = utf8(description->trimmed());
    // A reward value goes out only under its own mode: with mode "amount", an amount of 5000 and
    // points of 10, the body holds reward_amount_iqd 5000 and no reward_points. A mode whose value
    // is missing is sent without one.
    if (rewardMode == u"amount" && rewardAmountIqd)
        body["reward_amount_iqd"] = *rewardAmountIqd;
    if (rewardMode == u"points" && rewardPoints)
        body["reward_points"] = *rewardPoints;
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/tasks/pool"_s, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إنشاء المهمة"));
    co_return TaskListRow::fromApi(response.jsonObject());
}

// Sends a partial update: a field that is not set stays out of the body. For most texts a blank
// value counts as not set too, so an update holding only a title of spaces ends in the exception
// below, with no request made.
QCoro::Task<TaskListRow> TasksApiService::updateTask(QString taskId, TaskUpdate update) const
{
    json::Json body = json::Json::object();
    if (update.status && !update.status->isEmpty())
        body["status"] = utf8(*update.status);
    if (update.completionNote && !update.completionNote->trimmed().isEmpty())
        body["completion_note"] = utf8(update.completionNote->trimmed());
    if (update.completionImageUrl && !update.completionImageUrl->trimmed().isEmpty())
        body["completion_image_url"] = utf8(update.completionImageUrl->trimmed());
    // Only an unset amount is left out; a deduction of 0 is a value and is sent.
    if (update.deductionAmount)
        body["deduction_amount"] = *update.deductionAmount;
    if (update.title && !update.title->trimmed().isEmpty())
        body["title"] = utf8(update.title->trimmed());
    // Unlike the title, a description that is set is sent even when trimming leaves it empty, so "
    // " goes out as "".
    if (update.description)
        body["description"] = utf8(update.description->trimmed());
    if (update.dueDate)
        body["due_date"] = utf8(OrganizationTimezone::instantToApiIso(*update.dueDate));
    if (update.kind && !update.kind->isEmpty())
        body["kind"] = utf8(*update.kind);
    // An empty stop list counts as none given and is left out.
    if (update.visitLocations && !update.visitLocations->isEmpty()) {
        body["visit_locations"] = stopsJson(*update.visitLocations);
        if (update.kind)
            body["kind"] = utf8(*update.kind);
    }
    if (body.empty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "لا توجد حقول للتحديث"));
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(taskPath(taskId), body, scopeQuery(update.scope));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحديث المهمة"), SuccessStatus::Only200);
    co_return TaskListRow::fromApi(response.jsonObject());
}

// Takes no status: it moves the task to in_progress through updateTask, whose body then holds that
// one key.
QCoro::Task<TaskListRow> TasksApiService::updateTaskStatus(QString taskId) const
{
    TaskUpdate update;
    update.status = u"in_progress"_s;
    co_return co_await updateTask(taskId, update);
}

// Deletes a task, or its series when the scope says so, and gives the number of deleted tasks: an
// answer with deleted_count 4 gives 4, and one without a numeric count gives 1.
QCoro::Task<qint64> TasksApiService::deleteTask(QString taskId, QString scope) const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(taskPath(taskId), scopeQuery(scope));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف المهمة"), SuccessStatus::Only200);
    // The request has already succeeded here, so a parse error must not turn the delete into a
    // failure; it falls through to the 1 below.
    try {
        const json::Json answer = response.jsonObject();
        const json::Json *count = json::find(answer, "deleted_count");
        if (count && count->is_number())
            co_return json::integer(answer, "deleted_count");
    } catch (const ApiParseError &) {
        // An unreadable answer still means the delete went through.
    }
    co_return 1;
}

// Uploads the image file for the task and gives the address the server stored it under; it does
// not call updateTask itself.
QCoro::Task<QString> TasksApiService::uploadTaskCompletionImage(QString localFilePath, QString taskId) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::postMultipart(taskPath(taskId) + u"/completion-image"_s, localFilePath);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل رفع الصورة"), SuccessStatus::Only200);
    const QString url = json::text(response.jsonObject(), "completion_image_url").trimmed();
    // A successful response without an address is of no use to the caller, so it is reported as a
    // failure instead of returning an empty string.
    if (url.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم"));
    co_return url;
}

// Records the arrival at one stop of a visit, sending the position and the face image, already in
// Base64, in one JSON body. The returned row is the task as the server's answer describes it.
QCoro::Task<TaskListRow> TasksApiService::checkInVisitTaskWithFace(
    QString faceImageBase64, QString stopId, QString taskId, double latitude, double longitude) const
{
    json::Json body = json::Json::object();
    body["location_id"] = utf8(stopId);
    body["lat"] = latitude;
    body["lng"] = longitude;
    body["image_base64"] = utf8(faceImageBase64);
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(taskPath(taskId) + u"/visit/checkin"_s, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الوصول"), SuccessStatus::Only200);
    co_return TaskListRow::fromApi(response.jsonObject());
}

} // namespace corvantile
