#pragma once

#include "core/json_reader.h"

#include <QString>

namespace corvantile {

// An instant-fingerprint request waiting for the signed-in employee.
struct InstantFingerprintAssignmentRow
{
    QString id;
    int durationMinutes = 0;
    int remainingSeconds = 0;

    [[nodiscard]] static InstantFingerprintAssignmentRow fromApi(const json::Json &obj);
    friend bool operator==(const InstantFingerprintAssignmentRow &, const InstantFingerprintAssignmentRow &) = default;
};

// How many requests the server created for a batch and how many employees it notified.
struct InstantFingerprintCreateResult
{
    int created = 0;
    int notified = 0;

    [[nodiscard]] static InstantFingerprintCreateResult fromApi(const json::Json &obj);
};

} // namespace corvantile
