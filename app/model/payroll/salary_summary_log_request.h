#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The two tabs of the salary log: the payouts under the month summary, and the bonuses and deductions.
enum class SalarySummaryTab { salaries, deductions };

// What the salary log of one employee opens with. A blank employee id opens it in sample mode.
struct SalarySummaryLogRequest
{
    QString employeeId;
    QString name;
    // The line under the name: a job title, or "مدير فرع".
    QString role;
    SalarySummaryTab initialTab = SalarySummaryTab::salaries;
    // When blank, the loaded employee record's picture is shown.
    std::optional<QString> profileImageUrl;
};

} // namespace corvantile
