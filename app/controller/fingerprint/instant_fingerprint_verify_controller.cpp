#include "controller/fingerprint/instant_fingerprint_verify_controller.h"

namespace corvantile {

InstantFingerprintVerifyController::InstantFingerprintVerifyController(
    QString assignmentId, int remainingSeconds, QObject *parent)
    : platform::Controller(parent)
    , _assignmentId(std::move(assignmentId))
    , _remainingSeconds(remainingSeconds)
{ }

InstantFingerprintVerifyController::~InstantFingerprintVerifyController() = default;

} // namespace corvantile
