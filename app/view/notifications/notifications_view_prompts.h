#pragma once

#include "controller/notifications/notifications_prompts.h"

namespace corvantile {

// The screen's answers to what the alert pages ask: the app's dialogs and sheets over the current navigator.
class NotificationsViewPrompts final : public NotificationsPrompts
{
public:
    NotificationsViewPrompts() = default;
    ~NotificationsViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static NotificationsViewPrompts &instance();

    void showSendAlertSuccess() override;
};

} // namespace corvantile
