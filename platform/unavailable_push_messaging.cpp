#include "platform/unavailable_push_messaging.h"

namespace platform {

QString UnavailablePushMessaging::unavailableReason() const
{
    return QStringLiteral("push messaging is not available on this platform");
}

QCoro::Task<> UnavailablePushMessaging::syncDevice(bool)
{
    co_return;
}

} // namespace platform
