/*
 * Handles three states of the profile controller: absent, registered but not yet made, and made;
 * only the last needs a reload.
 */
#include "bindings/me_profile_binding.h"

#include "controller/account/me_profile_controller.h"

#include "platform/controller_registry.h"

#include <QMetaObject>

#include <memory>

namespace corvantile {

MeProfileBinding::~MeProfileBinding() = default;

void MeProfileBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<MeProfileController>()) {
        registry.lazyPut<MeProfileController>();
        return;
    }
    // One not made yet loads when it starts.
    if (registry.isCreated<MeProfileController>()) {
        // The queued call waits for the event loop, and Qt discards it if the controller is
        // destroyed first.
        QMetaObject::invokeMethod(
            registry.find<MeProfileController>(), &MeProfileController::load, Qt::QueuedConnection);
    }
}

} // namespace corvantile
