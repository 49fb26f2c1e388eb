#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One day of a person's financial month.
struct DailyFinancialReportRow
{
    QString date;
    QString attendanceStatus = u"absent"_s; // complete, partial or absent
    double baseAmount = 0;
    double bonuses = 0;
    double deductions = 0;
    double paid = 0;
    double dayNet = 0;
    std::optional<QString> notes;

    [[nodiscard]] static DailyFinancialReportRow fromJson(const json::Json &obj);

    friend bool operator==(const DailyFinancialReportRow &, const DailyFinancialReportRow &) = default;
};

} // namespace corvantile
