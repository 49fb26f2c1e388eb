#pragma once

#include "platform/controller.h"

namespace corvantile {

// Sending an alert to chosen employees.
class SendAlertController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertController)

public:
    explicit SendAlertController(QObject *parent = nullptr);
    ~SendAlertController() override;
};

} // namespace corvantile
