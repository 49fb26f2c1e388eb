#include "controller/fingerprint/instant_fingerprint_controller.h"

namespace corvantile {

InstantFingerprintController::InstantFingerprintController(QObject *parent)
    : platform::Controller(parent)
{ }

InstantFingerprintController::~InstantFingerprintController() = default;

} // namespace corvantile
