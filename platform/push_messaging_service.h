#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace platform {

// Push messages from the service's messaging provider.
class PushMessagingService
{
public:
    static constexpr const char *serviceName = "push messaging";

    virtual ~PushMessagingService() = default;

    [[nodiscard]] virtual bool isAvailable() const = 0;
    // Why push messages do not arrive, for the developer log and settings; empty when available.
    [[nodiscard]] virtual QString unavailableReason() const = 0;
    // Registers this device for the signed-in user's messages, or withdraws it after a sign-out. Throws on failure.
    [[nodiscard]] virtual QCoro::Task<> syncDevice(bool signedIn) = 0;
};

} // namespace platform
