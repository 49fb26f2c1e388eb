/*
 * Converts a procedure rule between JSON and a struct, with the same keys in both directions.
 */
#include "model/settings/procedure_rule_row.h"

using namespace Qt::StringLiterals;

namespace corvantile {

ProcedureRuleRow ProcedureRuleRow::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    ProcedureRuleRow rule;
    rule.id = json::text(obj, "id");
    rule.branchId = json::text(obj, "branch_id");
    // A rule sent without a kind counts as a departure rule.
    rule.kind = json::text(obj, "kind", u"departure"_s);
    rule.title = json::text(obj, "title");
    rule.delayMinutes = static_cast<int>(json::integer(obj, "delay_minutes"));
    rule.deductionAmount = json::number(obj, "deduction_amount");
    rule.isEnabled = json::boolean(obj, "is_enabled");
    return rule;
}

json::Json ProcedureRuleRow::toJson() const
{
    // Empty texts and zeros are written too, so a default filled in while reading goes out like a
    // value that was received.
    return json::Json {{"id", id.toStdString()}, {"branch_id", branchId.toStdString()}, {"kind", kind.toStdString()},
        {"title", title.toStdString()}, {"delay_minutes", delayMinutes}, {"deduction_amount", deductionAmount},
        {"is_enabled", isEnabled}};
}

} // namespace corvantile
