/*
 * Pushes a fresh SendAlertSuccessPage on whichever navigator is current at the moment of the call
 * and ignores what that page returns; with no current navigator the call does nothing.
 */
#include "view/notifications/notifications_view_prompts.h"

#include "view/notifications/send_alert_success_page.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

NotificationsViewPrompts::~NotificationsViewPrompts() = default;

NotificationsViewPrompts &NotificationsViewPrompts::instance()
{
    static NotificationsViewPrompts prompts;
    return prompts;
}

void NotificationsViewPrompts::showSendAlertSuccess()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->pushPage([](const QVariant &) { return new SendAlertSuccessPage; });
}

} // namespace corvantile
