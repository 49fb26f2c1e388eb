#pragma once

#include "controller/prompt_seam.h"

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the alert pages ask of the screen without building a widget: the view layer answers by default
// (NotificationsViewPrompts), a test installs its own answers and restores the default.
class NotificationsPrompts : public PromptSeam<NotificationsPrompts>
{
public:
    NotificationsPrompts() = default;
    virtual ~NotificationsPrompts();

    // The confirmation of sent alerts, pushed over the send page without a route name. Shows nothing by default.
    virtual void showSendAlertSuccess();
};

} // namespace corvantile
