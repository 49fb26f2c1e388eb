#include "controller/notifications/send_alert_controller.h"

namespace corvantile {

SendAlertController::SendAlertController(QObject *parent)
    : platform::Controller(parent)
{ }

SendAlertController::~SendAlertController() = default;

} // namespace corvantile
