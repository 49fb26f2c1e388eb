/*
 * Hands the registry a newly built SendAlertController each time dependencies() runs; the argument
 * is ignored, so nothing passed in shapes the controller.
 */
#include "bindings/send_alert_binding.h"

#include "controller/notifications/send_alert_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

SendAlertBinding::~SendAlertBinding() = default;

void SendAlertBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<SendAlertController>());
}

} // namespace corvantile
