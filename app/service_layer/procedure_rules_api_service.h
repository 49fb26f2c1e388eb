#pragma once

#include "model/settings/procedure_rule_row.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Lateness and early-departure rules of a branch.
class ProcedureRulesApiService final
{
public:
    [[nodiscard]] QCoro::Task<QList<ProcedureRuleRow>> fetchRules(QString branchId) const;
    // A new rule is always switched on.
    [[nodiscard]] QCoro::Task<ProcedureRuleRow> createRule(
        QString branchId, int delayMinutes, QString kind, QString title, double deductionAmount) const;
    // Sends only the values given.
    [[nodiscard]] QCoro::Task<> patchRule(QString ruleId, std::optional<bool> isEnabled = std::nullopt,
        std::optional<QString> title = std::nullopt, std::optional<int> delayMinutes = std::nullopt,
        std::optional<double> deductionAmount = std::nullopt) const;
    [[nodiscard]] QCoro::Task<> deleteRule(QString ruleId) const;
};

} // namespace corvantile
