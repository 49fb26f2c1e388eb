#include "controller/notifications/notifications_controller.h"

namespace corvantile {

NotificationsController::NotificationsController(QObject *parent)
    : platform::Controller(parent)
{ }

NotificationsController::~NotificationsController() = default;

} // namespace corvantile
