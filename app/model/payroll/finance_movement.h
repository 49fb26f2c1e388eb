#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// Which endpoint a movement came from; the server does not send it.
enum class FinanceMovementKind { bonus, deduction };

// One bonus or deduction of an employee; settled once a salary payout has taken it.
struct FinanceMovement
{
    QString id;
    QString employeeId;
    double amount = 0;
    // createdAt in milliseconds since the epoch, kept beside it for rules that compare many instants; set both
    // through setCreatedAt().
    qint64 createdAtMs = 0;
    QDateTime createdAt; // UTC
    FinanceMovementKind kind = FinanceMovementKind::bonus;
    std::optional<QString> reason;
    std::optional<QString> salaryPayoutId;

    // "created_at" that is a text must be a readable date-time (one without a zone is UTC); an empty or
    // unreadable text throws ApiParseError. Missing, null or not a text gives the current instant.
    [[nodiscard]] static FinanceMovement fromJson(const json::Json &obj, FinanceMovementKind kind);

    void setCreatedAt(const QDateTime &instant);

    // A salary payout has settled the movement.
    [[nodiscard]] bool appliedInSalaryPayout() const;
    // "+ 1,234,568 د.ع" for a bonus, "- 250 د.ع" for a deduction; the sign comes from the kind only.
    [[nodiscard]] QString formattedAmountSigned() const;
};

} // namespace corvantile
