#pragma once

#include "platform/controller.h"

namespace corvantile {

// The manager's instant-fingerprint request.
class InstantFingerprintController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintController)

public:
    explicit InstantFingerprintController(QObject *parent = nullptr);
    ~InstantFingerprintController() override;
};

} // namespace corvantile
