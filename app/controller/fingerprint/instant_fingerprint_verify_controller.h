#pragma once

#include "platform/controller.h"

#include <QString>

namespace corvantile {

// The employee's proof of presence for one instant-fingerprint assignment.
class InstantFingerprintVerifyController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintVerifyController)

public:
    InstantFingerprintVerifyController(QString assignmentId, int remainingSeconds, QObject *parent = nullptr);
    ~InstantFingerprintVerifyController() override;

    [[nodiscard]] QString assignmentId() const { return _assignmentId; }
    [[nodiscard]] int remainingSeconds() const { return _remainingSeconds; }

private:
    QString _assignmentId;
    int _remainingSeconds = 0;
};

} // namespace corvantile
