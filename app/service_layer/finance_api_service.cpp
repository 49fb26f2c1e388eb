/*
 * Turns finance calls into HTTP requests under /finance and the replies into model objects. A call
 * builds a query or JSON body with the helpers at the top, awaits CorvantileApiClient, checks the
 * response with requireSuccess and, where it returns data, parses the JSON. The check has to come
 * before the parse, or a failure reply would be read as data. The methods that collect a whole
 * list hand their single-page method to page_loop::collectPages, and fetchEmployeeLedger awaits
 * three of those in turn. Parameters are taken by value so that a suspended coroutine still owns
 * them when it resumes.
 */
#include "service_layer/finance_api_service.h"

#include "core/corvantile_api_client.h"
#include "core/organization_timezone.h"
#include "service_layer/page_loop.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Requests for single records and actions extend these paths, as in
// /finance/deductions/bulk-delete, so a change here moves them too.
const QString kBonusPath = u"/finance/bonus"_s;
const QString kDeductionsPath = u"/finance/deductions"_s;
const QString kPayoutsPath = u"/finance/payouts"_s;

// toStdString converts Qt's UTF-16 into UTF-8, so Arabic reasons and notes survive in the JSON
// body.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Each bound stands alone: absent or blank, it adds no parameter, so a range may be open at either
// end. The text is trimmed but not checked to be a date.
void addCreatedRange(ApiQuery &query, const std::optional<QString> &from, const std::optional<QString> &to)
{
    if (from && !from->trimmed().isEmpty())
        query.append({u"created_from"_s, from->trimmed()});
    if (to && !to->trimmed().isEmpty())
        query.append({u"created_to"_s, to->trimmed()});
}

// The body that createBonus and createDeduction share. A blank reason leaves the key out instead
// of sending an empty text.
json::Json movementBody(const QString &employeeId, const QString &reason, double amount)
{
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["amount"] = amount;
    if (const QString trimmed = reason.trimmed(); !trimmed.isEmpty())
        body["reason"] = utf8(trimmed);
    return body;
}

// Order and duplicates are kept. Callers skip this for an empty list, so an empty array is not
// sent.
json::Json idList(const QStringList &ids)
{
    json::Json list = json::Json::array();
    for (const QString &id : ids)
        list.push_back(utf8(id));
    return list;
}

} // namespace

// Page, limit and employee id go out exactly as given, without the clamping and the blank test
// that getSalaryDeductionsPage applies.
QCoro::Task<PaginatedFinanceMovements> FinanceApiService::fetchBonusesPage(QString employeeId, qint64 limit,
    qint64 page, std::optional<QString> createdFrom, std::optional<QString> createdTo) const
{
    ApiQuery query {
        {u"employee_id"_s, employeeId}, {u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(limit)}};
    addCreatedRange(query, createdFrom, createdTo);
    const ApiResponse response = co_await CorvantileApiClient::get(kBonusPath, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل السجل"));
    co_return PaginatedFinanceMovements::fromJson(response.jsonObject(), FinanceMovementKind::bonus, page);
}

QCoro::Task<QList<FinanceMovement>> FinanceApiService::fetchAllBonusesForEmployee(QString employeeId) const
{
    // The lambda is no coroutine itself: it returns the task of fetchBonusesPage, which holds its
    // own copy of the id. It captures this, so the service object must outlive the whole
    // collection.
    const auto fetchPage = [this, employeeId](qint64 page) { return fetchBonusesPage(employeeId, 100, page); };
    co_return (co_await page_loop::collectPages<PaginatedFinanceMovements>(fetchPage)).items;
}

QCoro::Task<SalaryDeductionsPage> FinanceApiService::getSalaryDeductionsPage(std::optional<QString> employeeId,
    qint64 limit, qint64 page, std::optional<QString> createdFrom, std::optional<QString> createdTo) const
{
    // A limit of 500 becomes 100 and a limit of 0 becomes 1; page -2 becomes 1. The parser below
    // gets the clamped page too, so it works with the number that was really requested.
    const qint64 clampedLimit = std::clamp<qint64>(limit, 1, 100);
    const qint64 clampedPage = std::max<qint64>(page, 1);
    ApiQuery query {{u"page"_s, QString::number(clampedPage)}, {u"limit"_s, QString::number(clampedLimit)}};
    if (employeeId && !employeeId->trimmed().isEmpty())
        query.append({u"employee_id"_s, employeeId->trimmed()});
    addCreatedRange(query, createdFrom, createdTo);
    const ApiResponse response = co_await CorvantileApiClient::get(kDeductionsPath, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل الخصومات"));
    co_return SalaryDeductionsPage::fromJson(response.jsonObject(), FinanceMovementKind::deduction, clampedPage);
}

QCoro::Task<QList<FinanceMovement>> FinanceApiService::getAllSalaryDeductionsByPaging(QString employeeId) const
{
    // Pass a real id here: getSalaryDeductionsPage drops a blank one from the query, and the
    // result would then cover the deductions of all employees.
    const auto fetchPage = [this, employeeId](qint64 page) { return getSalaryDeductionsPage(employeeId, 100, page); };
    co_return (co_await page_loop::collectPages<SalaryDeductionsPage>(fetchPage)).items;
}

// The reply body is not read, so a caller that wants to show the new bonus has to fetch the list
// again.
QCoro::Task<> FinanceApiService::createBonus(QString employeeId, QString reason, double amount) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(kBonusPath, movementBody(employeeId, reason, amount), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل المكافأة"));
}

QCoro::Task<> FinanceApiService::createDeduction(QString employeeId, QString reason, double amount) const
{
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(kDeductionsPath, movementBody(employeeId, reason, amount), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الخصم"));
}

QCoro::Task<> FinanceApiService::deleteBonus(QString id) const
{
    const QString trimmed = id.trimmed();
    // An empty id would leave the path as "/finance/bonus/", which names no single record, so
    // nothing is sent.
    if (trimmed.isEmpty())
        co_return;
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(kBonusPath + u'/' + pathSegment(trimmed));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف المكافأة"));
}

QCoro::Task<> FinanceApiService::deleteDeduction(QString id) const
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        co_return;
    const ApiResponse response
        = co_await CorvantileApiClient::deleteRequest(kDeductionsPath + u'/' + pathSegment(trimmed));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف الخصم"));
}

QCoro::Task<qint64> FinanceApiService::bulkDeleteDeductions(QStringList ids) const
{
    QStringList kept;
    // as_const keeps the range-for from detaching the implicitly shared list. The ids " a ", ""
    // and "a" leave "a", "a": blanks go, duplicates stay.
    for (const QString &id : std::as_const(ids)) {
        if (const QString trimmed = id.trimmed(); !trimmed.isEmpty())
            kept.append(trimmed);
    }
    if (kept.isEmpty())
        co_return 0;
    json::Json body = json::Json::object();
    body["ids"] = idList(kept);
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(kDeductionsPath + u"/bulk-delete"_s, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف الخصومات"));
    bool ok = false;
    // The count is the server's, not the number of ids sent. When its text is no whole number the
    // result is 0 although the request succeeded, so 0 does not prove that nothing was deleted.
    const qint64 deleted = json::text(response.jsonObject(), "deleted").toLongLong(&ok);
    co_return ok ? deleted : 0;
}

QCoro::Task<PaginatedPayouts> FinanceApiService::fetchPayoutsPage(QString employeeId, qint64 page) const
{
    // The page size is fixed at 100, the same that the other two collecting methods ask for.
    const ApiQuery query {{u"employee_id"_s, employeeId}, {u"page"_s, QString::number(page)}, {u"limit"_s, u"100"_s}};
    const ApiResponse response = co_await CorvantileApiClient::get(kPayoutsPath, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل المدفوعات"));
    co_return PaginatedPayouts::fromJson(response.jsonObject());
}

QCoro::Task<QList<FinancePayoutRecord>> FinanceApiService::fetchAllPayoutsForEmployee(QString employeeId) const
{
    const auto fetchPage = [this, employeeId](qint64 page) { return fetchPayoutsPage(employeeId, page); };
    co_return (co_await page_loop::collectPages<PaginatedPayouts>(fetchPage)).items;
}

QCoro::Task<EmployeeFinanceLedger> FinanceApiService::fetchEmployeeLedger(QString employeeId) const
{
    // The lists come from separate requests, so a change on the server between them can show in
    // one list and not in another. The partly filled ledger is dropped when a later request
    // throws.
    EmployeeFinanceLedger ledger;
    ledger.bonuses = co_await fetchAllBonusesForEmployee(employeeId);
    ledger.deductions = co_await getAllSalaryDeductionsByPaging(employeeId);
    ledger.payouts = co_await fetchAllPayoutsForEmployee(employeeId);
    co_return ledger;
}

QCoro::Task<FinancePayoutRecord> FinanceApiService::createPayout(QString employeeId, double amountPaid,
    QDateTime periodStart, QDateTime periodEnd, std::optional<QString> note, QStringList settledBonusIds,
    QStringList settledDeductionIds) const
{
    // The note and the settled id lists appear in the body only when they hold something. The ids
    // are passed on as given, without the trimming that bulkDeleteDeductions does.
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["amount_paid"] = amountPaid;
    body["period_start"] = utf8(OrganizationTimezone::instantToApiIso(periodStart));
    body["period_end"] = utf8(OrganizationTimezone::instantToApiIso(periodEnd));
    if (note && !note->trimmed().isEmpty())
        body["note"] = utf8(note->trimmed());
    if (!settledBonusIds.isEmpty())
        body["settled_bonus_ids"] = idList(settledBonusIds);
    if (!settledDeductionIds.isEmpty())
        body["settled_deduction_ids"] = idList(settledDeductionIds);
    const ApiResponse response = co_await CorvantileApiClient::postJson(kPayoutsPath, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الصرف"));
    co_return FinancePayoutRecord::fromJson(response.jsonObject());
}

QCoro::Task<FinancePayoutRecord> FinanceApiService::updatePayout(QString payoutId, double amountPaid,
    std::optional<QString> note, std::optional<QDateTime> periodStart, std::optional<QDateTime> periodEnd) const
{
    const QString id = payoutId.trimmed();
    // A blank id throws here, whereas the delete methods just return: this method must deliver a
    // record and has none without a request.
    if (id.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرّف الصرف غير صالح"));
    json::Json body = json::Json::object();
    // The amount is part of every update, so a caller that changes only the note must pass the
    // current amount again.
    body["amount_paid"] = amountPaid;
    if (note) {
        const QString trimmed = note->trimmed();
        // Both arms are wrapped in Json because the conditional operator needs one common type,
        // which nullptr and a string lack.
        body["note"] = trimmed.isEmpty() ? json::Json(nullptr) : json::Json(utf8(trimmed));
    }
    // Each end of the period is sent only if given, so one can be moved without the other.
    if (periodStart)
        body["period_start"] = utf8(OrganizationTimezone::instantToApiIso(*periodStart));
    if (periodEnd)
        body["period_end"] = utf8(OrganizationTimezone::instantToApiIso(*periodEnd));
    const ApiResponse response = co_await CorvantileApiClient::patchJson(kPayoutsPath + u'/' + pathSegment(id), body);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تعديل الصرف"));
    co_return FinancePayoutRecord::fromJson(response.jsonObject());
}

QCoro::Task<FinancePayoutRecord> FinanceApiService::cancelPayout(QString payoutId, std::optional<QString> reason) const
{
    const QString id = payoutId.trimmed();
    if (id.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرّف الصرف غير صالح"));
    // Starting from an object means that a cancellation without a reason still posts {}.
    json::Json body = json::Json::object();
    if (reason && !reason->trimmed().isEmpty())
        body["reason"] = utf8(reason->trimmed());
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(kPayoutsPath + u'/' + pathSegment(id) + u"/cancel"_s, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إلغاء الصرف"));
    co_return FinancePayoutRecord::fromJson(response.jsonObject());
}

QCoro::Task<MonthlyFinancialReport> FinanceApiService::fetchMonthlyFinancialReport(
    std::optional<QString> branchId, int month, int year) const
{
    // Without a branch the parameter is left out, so the request names no branch at all. Month and
    // year are not range-checked here.
    ApiQuery query {{u"year"_s, QString::number(year)}, {u"month"_s, QString::number(month)}};
    if (branchId && !branchId->trimmed().isEmpty())
        query.append({u"branch_id"_s, branchId->trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/finance/reports/monthly-summary"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل التقرير"));
    co_return MonthlyFinancialReport::fromJson(response.jsonObject());
}

QCoro::Task<EmployeeDailyFinancialReport> FinanceApiService::fetchEmployeeDailyFinancialReport(
    QString employeeId, int month, int year) const
{
    // The employee id is always part of this query, even when blank, unlike the optional branch of
    // the monthly report.
    const ApiQuery query {
        {u"employee_id"_s, employeeId}, {u"year"_s, QString::number(year)}, {u"month"_s, QString::number(month)}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/finance/reports/employee-daily"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل التقرير"));
    co_return EmployeeDailyFinancialReport::fromJson(response.jsonObject());
}

} // namespace corvantile
