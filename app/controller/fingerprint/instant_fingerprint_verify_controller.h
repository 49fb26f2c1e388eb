#pragma once

#include "service_layer/instant_fingerprint_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The employee's proof of presence for one instant-fingerprint assignment.
class InstantFingerprintVerifyController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintVerifyController)

public:
    InstantFingerprintVerifyController(QString assignmentId, int remainingSeconds, QObject *parent = nullptr);
    ~InstantFingerprintVerifyController() override;

    // The seconds handed over when the page opened; not counted down.
    platform::Observable<int> remaining {0};
    platform::Observable<bool> submitting {false};

    [[nodiscard]] QString assignmentId() const { return _assignmentId; }
    [[nodiscard]] int remainingSeconds() const { return _remainingSeconds; }

    // Sends the photo (JPEG as base64) unless a send is in flight; a failure reaches the caller unchanged.
    [[nodiscard]] QCoro::Task<> submitFace(QString imageBase64);

protected:
    void onInit() override;

private:
    QString _assignmentId;
    int _remainingSeconds = 0;
    InstantFingerprintApiService _service;
};

} // namespace corvantile
