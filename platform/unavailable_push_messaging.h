#pragma once

#include "platform/push_messaging_service.h"

namespace platform {

// Desktop builds have no push provider: nothing arrives, and the state says so.
class UnavailablePushMessaging final : public PushMessagingService
{
public:
    [[nodiscard]] bool isAvailable() const override { return false; }
    [[nodiscard]] QString unavailableReason() const override;
    [[nodiscard]] QCoro::Task<> syncDevice(bool signedIn) override;
};

} // namespace platform
