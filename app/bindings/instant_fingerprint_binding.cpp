/*
 * Constructs an instant-fingerprint controller on every call, whatever is registered, and hands it
 * to putFresh() to take the old one's place; the argument is ignored.
 */
#include "bindings/instant_fingerprint_binding.h"

#include "controller/fingerprint/instant_fingerprint_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

InstantFingerprintBinding::~InstantFingerprintBinding() = default;

void InstantFingerprintBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<InstantFingerprintController>());
}

} // namespace corvantile
