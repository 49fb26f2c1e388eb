/*
 * Builds the verification controller from the assignment id and the remaining seconds in the route
 * map.
 */
#include "bindings/instant_fingerprint_verify_binding.h"

#include "bindings/route_arguments.h"
#include "controller/fingerprint/instant_fingerprint_verify_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

InstantFingerprintVerifyBinding::~InstantFingerprintVerifyBinding() = default;

void InstantFingerprintVerifyBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    const auto read = RouteArguments::instantFingerprintVerify(argument);
    // Entries that are missing arrive as an empty id and 0 seconds, so the controller has to
    // accept both.
    registry.put(std::make_unique<InstantFingerprintVerifyController>(read.assignmentId, read.remainingSeconds));
}

} // namespace corvantile
