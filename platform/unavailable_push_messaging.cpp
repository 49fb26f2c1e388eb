/*
 * Answers with a fixed reason and a device sync that completes at once, doing nothing.
 */
#include "platform/unavailable_push_messaging.h"

using namespace Qt::StringLiterals;

namespace platform {

QString UnavailablePushMessaging::unavailableReason() const
{
    return u"push messaging is not available on this platform"_s;
}

QCoro::Task<> UnavailablePushMessaging::syncDevice(bool)
{
    co_return;
}

} // namespace platform
