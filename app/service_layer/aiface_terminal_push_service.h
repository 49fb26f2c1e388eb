#pragma once

#include "service_layer/aiface_push_result.h"
#include "service_layer/fingerprint_api_service.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace corvantile {

// Sends one employee to the branch terminal: the server queues the commands, the terminal collects them.
class AifaceTerminalPushService final
{
public:
    static constexpr std::chrono::milliseconds kFaceDownloadLimit {45'000};
    static constexpr qint64 kFaceDownloadMaxBytes = qint64 {10} * 1024 * 1024;

    // Tries with the stored face photo (an upload path or a full URL; may be empty) and, when that attempt
    // fails in any way, once more without image. Fails only when the push without image fails.
    [[nodiscard]] QCoro::Task<AifacePushResult> pushEmployeeWithStoredFace(
        QString branchId, QString employeeNumber, QString faceImagePath, QString displayName) const;
    // imageBytes: a photo file in any common format; one that does not decode or fit goes as no image.
    [[nodiscard]] QCoro::Task<AifacePushResult> pushEmployeeToDevice(QString branchId, QString employeeNumber,
        QString displayName, std::optional<QByteArray> imageBytes = std::nullopt) const;

    // The terminal's enrolment number for an employee number: an integer of at least 1, or none.
    [[nodiscard]] static std::optional<qint64> resolveEnrollId(const QString &employeeNumber);
    // The name for the terminal when there is no display name.
    [[nodiscard]] static QString aliasFromEmployeeNumber(const QString &employeeNumber);

private:
    FingerprintApiService _fingerprint;
};

} // namespace corvantile
