#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// One salary payout to an employee for a period; a cancelled payout keeps its record.
struct FinancePayoutRecord
{
    QString id;
    double amountPaid = 0;
    // salaryMonthInstant() in milliseconds since the epoch, kept beside it for rules that compare many instants;
    // set through setMonthInstants().
    qint64 salaryMonthMs = 0;
    QDateTime createdAt; // UTC
    std::optional<QDateTime> periodStart;
    std::optional<QString> note;
    std::optional<QDateTime> cancelledAt;
    std::optional<QString> cancelReason;

    // Non-empty date-time texts must be readable (one without a zone is UTC), "period_end" included.
    [[nodiscard]] static FinancePayoutRecord fromJson(const json::Json &obj);

    void setMonthInstants(const QDateTime &created, const std::optional<QDateTime> &start);

    [[nodiscard]] bool isCancelled() const { return cancelledAt.has_value(); }
    // The instant that places the payout in a salary month: its period start, else its creation.
    [[nodiscard]] const QDateTime &salaryMonthInstant() const { return periodStart ? *periodStart : createdAt; }
};

} // namespace corvantile
