#pragma once

#include "model/fingerprint/fingerprint_terminal_info.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Attendance terminals through the server: the known terminals, linking one to a branch, the branch terminal's
// local-network settings, and queueing an employee for transfer to it.
class FingerprintApiService final
{
public:
    // An answer that is not a list gives no terminals; elements that are not objects are skipped.
    [[nodiscard]] QCoro::Task<QList<FingerprintTerminalInfo>> fetchTerminals(QString branchId) const;
    [[nodiscard]] QCoro::Task<FingerprintTerminalInfo> linkBranchTerminal(
        QString apiPassword, QString branchId, QString lanIp, QString name, QString serialNumber) const;
    // None for an empty branch id, a 404, or an answer that is not an object.
    [[nodiscard]] QCoro::Task<std::optional<AifaceSyncConfig>> fetchAifaceSyncConfig(QString branchId) const;
    // True only when the server queued at least one command; every failure status gives false.
    [[nodiscard]] QCoro::Task<bool> queueEmployeePushToTerminal(
        QString branchId, QString employeeNumber, QString fullName, std::optional<QString> imageBase64) const;
};

} // namespace corvantile
