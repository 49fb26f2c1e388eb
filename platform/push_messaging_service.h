#pragma once

#include <QString>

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
};

} // namespace platform
