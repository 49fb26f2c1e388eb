#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One logged instant-fingerprint request of a branch.
struct InstantFingerprintLogItem
{
    QString id;
    QString employeeName = u"—"_s;
    std::optional<QString> profileImageUrl;
    std::optional<QString> jobTitle;
    // "pending", "completed" or "missed".
    QString status = u"pending"_s;
    int durationMinutes = 0;
    QDateTime createdAt;

    [[nodiscard]] static InstantFingerprintLogItem fromApi(const json::Json &obj);
    friend bool operator==(const InstantFingerprintLogItem &, const InstantFingerprintLogItem &) = default;
};

// The day's counts of a branch's log.
struct InstantFingerprintLogSummary
{
    int total = 0;
    int completed = 0;
    int missed = 0;
    int pending = 0;
    int completedPercent = 0;

    [[nodiscard]] static InstantFingerprintLogSummary fromApi(const json::Json &obj);
    friend bool operator==(const InstantFingerprintLogSummary &, const InstantFingerprintLogSummary &) = default;
};

// The first page of a branch's log with the day's counts.
struct InstantFingerprintLogPageData
{
    QList<InstantFingerprintLogItem> items;
    InstantFingerprintLogSummary summary;

    [[nodiscard]] static InstantFingerprintLogPageData fromApi(const json::Json &obj);
};

} // namespace corvantile
