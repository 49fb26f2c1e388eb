#pragma once

#include "model/fingerprint/instant_fingerprint_assignment_row.h"
#include "model/fingerprint/instant_fingerprint_log_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Presence checks on demand: the manager's batch and log, the employee's pending requests and verification.
class InstantFingerprintApiService final
{
public:
    // The ids are sent as given, also when all employees are targeted; a deduction only when above 0.
    [[nodiscard]] QCoro::Task<InstantFingerprintCreateResult> createBatch(QString branchId, int durationMinutes,
        QStringList employeeIds, std::optional<double> fixedDeductionAmount, bool targetAll) const;
    // An answer that is not a list gives no requests.
    [[nodiscard]] QCoro::Task<QList<InstantFingerprintAssignmentRow>> fetchMyPending() const;
    [[nodiscard]] QCoro::Task<InstantFingerprintAssignmentRow> verify(QString requestId, QString imageBase64) const;
    // The first page (50 entries) of the branch's log for a work date; status "all", "completed" or "missed".
    [[nodiscard]] QCoro::Task<InstantFingerprintLogPageData> fetchBranchLog(
        QString branchId, QString status, QString workDate) const;
};

} // namespace corvantile
