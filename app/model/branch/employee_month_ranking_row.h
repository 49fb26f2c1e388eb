#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee's results in a month, in rank order. Numbers are read leniently: numeric texts count.
struct EmployeeMonthRankingRow
{
    int rank = 0;
    QString fullName = u"—"_s;
    std::optional<QString> profileImageUrl;
    std::optional<QString> jobTitle;
    double score = 0;
    double pointsTotal = 0;
    int attendanceRatePercent = 0;
    int onTimeRatePercent = 0;
    int lateDays = 0;
    int absentDays = 0;
    double workHours = 0;
    int tasksCompleted = 0;
    int tasksTotal = 0;
    int tasksOverdue = 0;
    int taskCompletionPercent = 0;
    int ifpTotal = 0;
    int ifpCompleted = 0;
    int ifpMissed = 0;
    // None when the employee had no instant-fingerprint requests.
    std::optional<int> ifpCompliancePercent;

    [[nodiscard]] static EmployeeMonthRankingRow fromApi(const json::Json &obj);
};

} // namespace corvantile
