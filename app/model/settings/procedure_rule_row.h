#pragma once

#include "core/json_reader.h"

#include <QString>

namespace corvantile {

// A branch rule that deducts for late arrival ("arrival") or early departure ("departure").
struct ProcedureRuleRow
{
    QString id;
    QString branchId;
    QString kind = QStringLiteral("departure");
    QString title;
    int delayMinutes = 0;
    double deductionAmount = 0;
    bool isEnabled = false;

    [[nodiscard]] static ProcedureRuleRow fromApi(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
};

} // namespace corvantile
