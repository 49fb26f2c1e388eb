/*
 * Default for the sent-alert confirmation: calling it has no effect.
 */
#include "controller/notifications/notifications_prompts.h"

namespace corvantile {

NotificationsPrompts::~NotificationsPrompts() = default;

void NotificationsPrompts::showSendAlertSuccess()
{ }

} // namespace corvantile
