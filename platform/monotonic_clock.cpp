/*
 * Picks the time source anew on each call, so readings taken before and during a ManualTimers'
 * life are not comparable.
 */
#include "platform/monotonic_clock.h"

#include "platform/manual_timers.h"

namespace platform {

std::chrono::milliseconds MonotonicClock::now()
{
    if (const ManualTimers *manual = ManualTimers::active())
        return std::chrono::milliseconds(manual->elapsedMs());
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace platform
