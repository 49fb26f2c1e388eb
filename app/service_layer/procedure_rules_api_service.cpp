/*
 * Lists, creates, changes and deletes the procedure rules of a branch over the "/procedure-rules"
 * routes. Listing and creating name the branch, while changing and deleting need only the rule id.
 * Those last two return no row, so a caller has to update its own copy or fetch the rules again.
 * Failure statuses throw in all four methods.
 */
#include "service_layer/procedure_rules_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<QList<ProcedureRuleRow>> ProcedureRulesApiService::fetchRules(QString branchId) const
{
    const ApiQuery query {{u"branch_id"_s, branchId}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/procedure-rules"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب قواعد الإجراءات"));
    const json::Json list = response.json();
    // An unexpected answer throws instead of giving an empty list, so it cannot be taken for a
    // branch without rules.
    if (!list.is_array())
        throw ApiParseError(u"procedure-rules: expected a list"_s);
    QList<ProcedureRuleRow> rules;
    for (const json::Json &element : list) {
        // One unfit element rejects the whole answer; a partial list is never returned.
        if (!element.is_object())
            throw ApiParseError(u"procedure-rules: expected objects"_s);
        rules.append(ProcedureRuleRow::fromApi(element));
    }
    co_return rules;
}

QCoro::Task<ProcedureRuleRow> ProcedureRulesApiService::createRule(
    QString branchId, int delayMinutes, QString kind, QString title, double deductionAmount) const
{
    // A new rule is always sent as enabled; turning it off takes a later patchRule() call.
    json::Json body
        = {{"branch_id", branchId.toStdString()}, {"kind", kind.toStdString()}, {"title", title.toStdString()},
            {"delay_minutes", delayMinutes}, {"deduction_amount", deductionAmount}, {"is_enabled", true}};
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/procedure-rules"_s, std::move(body), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إنشاء القاعدة"));
    co_return ProcedureRuleRow::fromApi(response.jsonObject());
}

QCoro::Task<> ProcedureRulesApiService::patchRule(QString ruleId, std::optional<bool> isEnabled,
    std::optional<QString> title, std::optional<int> delayMinutes, std::optional<double> deductionAmount) const
{
    // Each test asks whether a value was given, not what it is. Passing only isEnabled = false
    // sends {"is_enabled": false}, and a deduction of 0 is sent too. With nothing given, an empty
    // object still goes out.
    json::Json body = json::Json::object();
    if (isEnabled)
        body["is_enabled"] = *isEnabled;
    if (title)
        body["title"] = title->toStdString();
    if (delayMinutes)
        body["delay_minutes"] = *delayMinutes;
    if (deductionAmount)
        body["deduction_amount"] = *deductionAmount;
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(u"/procedure-rules/"_s + pathSegment(ruleId), std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحديث القاعدة"));
}

QCoro::Task<> ProcedureRulesApiService::deleteRule(QString ruleId) const
{
    // The id is encoded as a single path segment, so a slash inside it cannot point the request at
    // another route.
    const ApiResponse response
        = co_await CorvantileApiClient::deleteRequest(u"/procedure-rules/"_s + pathSegment(ruleId));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف القاعدة"));
}

} // namespace corvantile
