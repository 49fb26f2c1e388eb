/*
 * Turns operations on employees, their documents, leaves and account permissions into requests
 * through CorvantileApiClient and reads the answers into model objects. The usual route is to
 * build a path with a query or JSON body, await the client, call requireSuccess with a translated
 * message, and only then parse the JSON. Parameters are taken by value so that they stay alive in
 * the coroutine frame across the await. Granting leave in bulk departs from this: it examines a
 * failed response itself and may fall back to a loop built on fetchAllEmployees and
 * createEmployeeLeave.
 */
#include "service_layer/employees_api_service.h"

#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "model/json_body.h"
#include "model/record_instants.h"
#include "service_layer/page_loop.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Only the id is escaped; the tail is appended as it stands. A tail that contains another id must
// therefore pass that id through pathSegment first, as the leave period methods do. Id "7" with
// tail "/leaves" gives "/employees/7/leaves".
QString employeePath(const QString &employeeId, const QString &tail = {})
{
    return u"/employees/"_s + pathSegment(employeeId) + tail;
}

// Shared by the methods that answer with single leave days. Without a "dates" list the set is
// empty, entries that do not read as a date are skipped, and repeated days collapse into one.
QSet<QDate> leaveDatesFrom(const json::Json &obj)
{
    QSet<QDate> dates;
    if (const json::Json *list = json::optArray(obj, "dates")) {
        for (const json::Json &element : *list) {
            // A JSON null becomes text as well, so the date reader judges it like the other
            // entries.
            const QString text = element.is_null() ? u"null"_s : json::textForm(element);
            if (const auto date = records::civilDateAsWritten(text))
                dates.insert(*date);
        }
    }
    return dates;
}

QString decimal(qint64 value)
{
    return QString::number(value);
}

} // namespace

// Separates a missing route from a missing record, which both arrive as 404. FastAPI answers an
// unknown route with the bare detail "Not Found"; a detail such as "Branch not found" does not
// match and stays an ordinary failure.
bool EmployeesApiService::_isApiRouteNotFound(const ApiResponse &response)
{
    if (response.statusCode != 404)
        return false;
    QString body;
    try {
        // Reading the body can itself throw. The answer is then false, so the caller reports the
        // original failure instead of taking the fallback.
        body = response.text();
    } catch (const ApiException &) {
        return false;
    }
    const auto detail = parseFastApiDetail(body);
    return detail && detail->trimmed().toLower() == u"not found";
}

QCoro::Task<EmployeesListResult> EmployeesApiService::fetchEmployees(EmployeesPageQuery query) const
{
    ApiQuery params {{u"page"_s, decimal(query.page)}, {u"limit"_s, decimal(query.limit)}};
    if (query.branchId && !query.branchId->isEmpty())
        params.append({u"branch_id"_s, *query.branchId});
    // Three states: unset sends no filter, while false is sent as "false" and so differs from
    // leaving it out.
    if (query.active)
        params.append({u"active"_s, *query.active ? u"true"_s : u"false"_s});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/employees"_s, true, params);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الموظفين"));
    co_return EmployeesListResult::fromApi(response.jsonObject());
}

QCoro::Task<EmployeesListResult> EmployeesApiService::fetchAllEmployees(
    std::optional<QString> branchId, std::optional<bool> active) const
{
    // A plain lambda, not a coroutine: it copies the filters into a fresh query for each page and
    // hands back the task of fetchEmployees. It captures this, so the service must outlive the
    // returned task.
    const auto fetchPage = [this, branchId, active](qint64 page) {
        return fetchEmployees({.page = page, .limit = kAllPagesLimit, .branchId = branchId, .active = active});
    };
    // With 250 matching employees the pages hold 100, 100 and 50 rows.
    EmployeesListResult all = co_await page_loop::collectPages<EmployeesListResult>(fetchPage);
    // The merged list is one complete page, so the page count of the server no longer applies.
    all.pages = 1;
    co_return all;
}

QCoro::Task<EmployeeDetail> EmployeesApiService::fetchEmployee(QString employeeId) const
{
    const ApiResponse response = co_await CorvantileApiClient::get(employeePath(employeeId), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب بيانات الموظف"));
    co_return EmployeeDetail::fromApi(response.jsonObject());
}

QCoro::Task<bool> EmployeesApiService::isEmployeeNumberAvailable(
    QString employeeNumber, std::optional<QString> excludeEmployeeId) const
{
    const QString number = employeeNumber.trimmed();
    if (number.isEmpty())
        co_return false;
    ApiQuery params {{u"employee_number"_s, number}};
    // An exclusion id of blanks counts as not given.
    if (excludeEmployeeId && !excludeEmployeeId->trimmed().isEmpty())
        params.append({u"exclude_employee_id"_s, excludeEmployeeId->trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/employees/check-employee-number"_s, true, params);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل التحقق من معرف الموظف"));
    // An answer without a usable "available" value reads as not available, so a number is accepted
    // only on an explicit true.
    co_return json::optBoolean(response.jsonObject(), "available").value_or(false);
}

QCoro::Task<> EmployeesApiService::deleteEmployee(QString employeeId) const
{
    // A blank id would leave the path with an empty last segment. The early return is silent, so a
    // caller cannot tell it from a completed deletion.
    const QString id = employeeId.trimmed();
    if (id.isEmpty())
        co_return;
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(employeePath(id));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف الموظف"));
}

// The answer is parsed as the whole employee, just as in fetchEmployee, so callers can replace
// their copy without fetching again.
QCoro::Task<EmployeeDetail> EmployeesApiService::uploadEmployeeProfileImage(QString employeeId, QString filePath) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::postMultipart(employeePath(employeeId, u"/profile-image"_s), filePath);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل رفع الصورة"));
    co_return EmployeeDetail::fromApi(response.jsonObject());
}

QCoro::Task<EmployeeDetail> EmployeesApiService::uploadEmployeeIdDocument(QString employeeId, QString filePath) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::postMultipart(employeePath(employeeId, u"/id-documents"_s), filePath);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل رفع المستمسك"));
    co_return EmployeeDetail::fromApi(response.jsonObject());
}

// Uses the same path as the upload; the HTTP method tells the two apart. The document is named by
// the "doc_url" query value, not by a path segment.
QCoro::Task<EmployeeDetail> EmployeesApiService::deleteEmployeeIdDocument(QString employeeId, QString storedPath) const
{
    const QString path = employeePath(employeeId, u"/id-documents"_s);
    const ApiQuery query {{u"doc_url"_s, storedPath}};
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(path, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف المستمسك"));
    co_return EmployeeDetail::fromApi(response.jsonObject());
}

QCoro::Task<EmployeeBulkApplyResult> EmployeesApiService::bulkApplyEmployeeFields(QString branchId, bool applyToAll,
    std::optional<QStringList> employeeIds, std::optional<QString> excludeEmployeeId, json::Json updates) const
{
    json::Json body = json::Json::object();
    body["branch_id"] = records::jsonText(branchId.trimmed());
    body["apply_to_all"] = applyToAll;
    body["updates"] = std::move(updates);
    // With applyToAll set, a list of ids is ignored even when given. Without it, an unset list
    // leaves the key out, whereas an empty list is still sent.
    if (!applyToAll && employeeIds)
        body["employee_ids"] = records::jsonTextList(*employeeIds);
    if (excludeEmployeeId && !excludeEmployeeId->trimmed().isEmpty())
        body["exclude_employee_id"] = records::jsonText(excludeEmployeeId->trimmed());
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/employees/bulk-apply-fields"_s, std::move(body), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تطبيق التعديل"));
    co_return EmployeeBulkApplyResult::fromApi(response.jsonObject());
}

QCoro::Task<EmployeeListRow> EmployeesApiService::createEmployee(EmployeeCreateRequest request) const
{
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/employees"_s, request.toJson(), true);
    // Stricter than the other calls here: a 201 would also raise the failure.
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إضافة الموظف"), SuccessStatus::Only200);
    co_return EmployeeListRow::fromApi(response.jsonObject());
}

// The branch id does not appear in the path; request.toJson receives it and builds the body with
// it.
QCoro::Task<EmployeeDetail> EmployeesApiService::updateEmployee(
    QString branchId, QString employeeId, EmployeeUpdateRequest request) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(employeePath(employeeId), request.toJson(branchId));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحديث بيانات الموظف"));
    co_return EmployeeDetail::fromApi(response.jsonObject());
}

// Gives the leave periods as rows with their details; fetchEmployeeLeaveDatesForRange takes the
// same range but answers with single days.
QCoro::Task<QList<EmployeeLeavePeriodRow>> EmployeesApiService::fetchEmployeeLeavePeriods(
    QString employeeId, QString workDateFrom, QString workDateTo) const
{
    const QString id = employeeId.trimmed();
    if (id.isEmpty())
        co_return {};
    const QString path = employeePath(id, u"/leave-periods"_s);
    const ApiQuery query {{u"work_date_from"_s, workDateFrom}, {u"work_date_to"_s, workDateTo}};
    const ApiResponse response = co_await CorvantileApiClient::get(path, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب فترات الإجازة"));
    co_return json::objectList<EmployeeLeavePeriodRow>(
        response.jsonObject(), "items", &EmployeeLeavePeriodRow::fromApi);
}

QCoro::Task<EmployeeLeavePeriodRow> EmployeesApiService::updateEmployeeLeavePeriod(QString employeeId, QString leaveId,
    QString startDate, QString endDate, std::optional<QString> startTime, std::optional<QString> endTime, bool isPaid,
    QString note) const
{
    const QString id = employeeId.trimmed();
    const QString leave = leaveId.trimmed();
    // Unlike the fetch methods, a blank id throws here, so an edit that was never sent cannot pass
    // for a finished one.
    if (id.isEmpty() || leave.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرف الموظف أو الإجازة غير صالح"));
    json::Json body = json::Json::object();
    body["start_date"] = records::jsonText(startDate);
    body["end_date"] = records::jsonText(endDate);
    // Each time is independent: an unset one leaves its key out of the patch. The note below is
    // sent even when empty.
    if (startTime)
        body["start_time"] = records::jsonText(*startTime);
    if (endTime)
        body["end_time"] = records::jsonText(*endTime);
    body["is_paid"] = isPaid;
    body["note"] = records::jsonText(note);
    // The leave id is part of the tail, which employeePath does not escape, so it is escaped here.
    const ApiResponse response = co_await CorvantileApiClient::patchJson(
        employeePath(id, u"/leave-periods/"_s + pathSegment(leave)), std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تعديل الإجازة"));
    co_return EmployeeLeavePeriodRow::fromApi(response.jsonObject());
}

QCoro::Task<> EmployeesApiService::cancelEmployeeLeavePeriod(QString employeeId, QString leaveId) const
{
    const QString id = employeeId.trimmed();
    const QString leave = leaveId.trimmed();
    // Same check as in updateEmployeeLeavePeriod; deleteEmployee, by contrast, returns quietly on
    // a blank id.
    if (id.isEmpty() || leave.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرف الموظف أو الإجازة غير صالح"));
    const ApiResponse response
        = co_await CorvantileApiClient::deleteRequest(employeePath(id, u"/leave-periods/"_s + pathSegment(leave)));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إلغاء الإجازة"));
}

QCoro::Task<QSet<QDate>> EmployeesApiService::fetchEmployeeLeaveDatesForRange(
    QString employeeId, QString workDateFrom, QString workDateTo) const
{
    const QString id = employeeId.trimmed();
    if (id.isEmpty())
        co_return {};
    const QString path = employeePath(id, u"/leave-dates"_s);
    const ApiQuery query {{u"work_date_from"_s, workDateFrom}, {u"work_date_to"_s, workDateTo}};
    const ApiResponse response = co_await CorvantileApiClient::get(path, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الإجازات"));
    co_return leaveDatesFrom(response.jsonObject());
}

// Optional values that are unset stay out of the body altogether. The days are read from the
// answer, not computed from the start and end dates.
QCoro::Task<QSet<QDate>> EmployeesApiService::createEmployeeLeave(QString employeeId, QString startDate,
    QString endDate, std::optional<bool> isPaid, std::optional<QString> startTime, std::optional<QString> endTime,
    std::optional<QString> note) const
{
    json::Json body = json::Json::object();
    body["start_date"] = records::jsonText(startDate);
    body["end_date"] = records::jsonText(endDate);
    if (isPaid)
        body["is_paid"] = *isPaid;
    if (startTime)
        body["start_time"] = records::jsonText(*startTime);
    if (endTime)
        body["end_time"] = records::jsonText(*endTime);
    if (note)
        body["note"] = records::jsonText(*note);
    const ApiResponse response = co_await CorvantileApiClient::postJson(
        employeePath(employeeId.trimmed(), u"/leaves"_s), std::move(body), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الإجازة"));
    co_return leaveDatesFrom(response.jsonObject());
}

QCoro::Task<qint64> EmployeesApiService::grantEmployeeLeaves(
    QString branchId, bool allEmployees, QStringList employeeIds, QString startDate, QString endDate, bool isPaid) const
{
    json::Json body = json::Json::object();
    body["branch_id"] = records::jsonText(branchId.trimmed());
    body["start_date"] = records::jsonText(startDate);
    body["end_date"] = records::jsonText(endDate);
    body["is_paid"] = isPaid;
    body["all_employees"] = allEmployees;
    // The id list goes along only when the leave is not for all employees.
    if (!allEmployees)
        body["employee_ids"] = records::jsonTextList(employeeIds);
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/employees/leaves/bulk"_s, std::move(body), true);
    // Tests the status instead of calling requireSuccess, because a 404 must still be examined
    // before it may become an exception.
    if (response.isSuccess())
        co_return json::integer(response.jsonObject(), "employee_count");
    // Any failure other than a missing route ends here. A refused bulk request is therefore not
    // repeated employee by employee.
    if (!_isApiRouteNotFound(response))
        throw ApiException(
            response.failureMessage(QCoreApplication::translate("ServerFailures", "فشل تسجيل الإجازات")));
    co_return co_await _grantOneByOne(branchId, allEmployees, employeeIds, startDate, endDate, isPaid);
}

// Stands in for the bulk route: first settles the full list of ids, then sends one request after
// another and stops at the first failure.
QCoro::Task<qint64> EmployeesApiService::_grantOneByOne(
    QString branchId, bool allEmployees, QStringList employeeIds, QString startDate, QString endDate, bool isPaid) const
{
    QStringList ids;
    if (allEmployees) {
        // For all employees the list is limited to active ones of the branch and is loaded
        // completely before the first leave is created.
        const EmployeesListResult active = co_await fetchAllEmployees(branchId, true);
        for (const EmployeeListRow &row : active.items)
            ids.append(row.id);
    } else {
        // Blank ids are dropped because createEmployeeLeave would put them into the path as an
        // empty segment.
        for (const QString &id : employeeIds)
            if (const QString trimmedId = id.trimmed(); !trimmedId.isEmpty())
                ids.append(trimmedId);
    }
    // Nobody to grant to is an error, not a count of 0.
    if (ids.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "لا يوجد موظفون لتسجيل الإجازة"));
    for (qsizetype done = 0; done < ids.size(); ++done) {
        // The message is kept outside the try block so that the text can be chosen below by how
        // far the loop got.
        std::optional<QString> failure;
        try {
            (void)co_await createEmployeeLeave(ids.at(done), startDate, endDate, isPaid);
        } catch (const ApiException &error) {
            failure = error.message();
        }
        // Nothing has been registered yet, so the server's message stands without a progress note.
        if (failure && done == 0)
            throw ApiException(*failure);
        // The index equals the number of leaves already granted: if the third of 5 fails, done is
        // 2 and the message reports 2 of 5. Those leaves are not withdrawn, so running the whole
        // list again would request them again.
        if (failure)
            throw ApiException(*failure + u" — "_s
                + QCoreApplication::translate("ServerFailures", "سُجّلت الإجازة لـ %1 من أصل %2 موظفين قبل التوقف")
                      .arg(done)
                      .arg(ids.size()));
    }
    // Reached only when each request succeeded.
    co_return ids.size();
}

QCoro::Task<EmployeeAccountPermissions> EmployeesApiService::fetchAccountPermissions(QString employeeId) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::get(employeePath(employeeId, u"/account-permissions"_s), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الصلاحيات"));
    co_return EmployeeAccountPermissions::fromApi(response.jsonObject());
}

// The body is passed on as the caller built it, and the answer has its own result type, not the
// one fetchAccountPermissions returns.
QCoro::Task<EmployeeAccountPermissionsPatchResult> EmployeesApiService::patchAccountPermissions(
    QString employeeId, json::Json body) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(employeePath(employeeId, u"/account-permissions"_s), std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ الصلاحيات"));
    co_return EmployeeAccountPermissionsPatchResult::fromApi(response.jsonObject());
}

} // namespace corvantile
