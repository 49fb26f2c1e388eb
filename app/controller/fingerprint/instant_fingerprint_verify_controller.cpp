/*
 * Keeps one assignment's id and sends the photo for it, with submitting as the guard against
 * parallel sends.
 */
#include "controller/fingerprint/instant_fingerprint_verify_controller.h"

#include <QPointer>

namespace corvantile {

InstantFingerprintVerifyController::InstantFingerprintVerifyController(
    QString assignmentId, int remainingSeconds, QObject *parent)
    : platform::Controller(parent)
    , _assignmentId(std::move(assignmentId))
    , _remainingSeconds(remainingSeconds)
{ }

InstantFingerprintVerifyController::~InstantFingerprintVerifyController() = default;

void InstantFingerprintVerifyController::onInit()
{
    remaining.set(_remainingSeconds);
}

QCoro::Task<> InstantFingerprintVerifyController::submitFace(QString imageBase64)
{
    // A call during a send returns without sending and without an error.
    if (submitting.peek())
        co_return;
    QPointer self(this);
    submitting.set(true);
    try {
        const QString id = _assignmentId;
        co_await _service.verify(id, std::move(imageBase64));
    } catch (...) {
        // Lowered before the exception goes on, so the caller can try again; self is empty if the
        // controller was destroyed during the send.
        if (self)
            submitting.set(false);
        throw;
    }
    if (self)
        submitting.set(false);
}

} // namespace corvantile

#include "moc_instant_fingerprint_verify_controller.cpp"
