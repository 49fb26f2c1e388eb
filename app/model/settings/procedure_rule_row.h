#pragma once

#include "core/json_reader.h"

#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// A branch rule that deducts for late arrival ("arrival") or early departure ("departure").
struct ProcedureRuleRow
{
    QString id;
    QString branchId;
    QString kind = u"departure"_s;
    QString title;
    int delayMinutes = 0;
    double deductionAmount = 0;
    bool isEnabled = false;

    [[nodiscard]] static ProcedureRuleRow fromApi(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
};

} // namespace corvantile
