#pragma once

#include "platform/controller.h"

namespace corvantile {

// The notifications inbox.
class NotificationsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationsController)

public:
    explicit NotificationsController(QObject *parent = nullptr);
    ~NotificationsController() override;
};

} // namespace corvantile
