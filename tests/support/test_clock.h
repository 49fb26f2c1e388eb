#pragma once

#include "server_clock.h"

#include <QDateTime>

namespace testsupport {

// Wednesday 13 May 2026, 10:00 in Baghdad (07:00 UTC): a working morning of the demo week, after the demo's
// arrivals of the day, late ones included.
QDateTime workingMorning();

// The one "now" of a test, read by the client's platform::Clock and by the in-process stand-in alike: the set
// instant, running on from there at the pace of the monotonic clock. It starts at workingMorning().
class TestClock final
{
public:
    TestClock() = delete;

    // Points platform::Clock at the test clock.
    static void pin();
    // Moves both clocks to another moment (and pins the client's).
    static void set(const QDateTime &instant);
    // Back to workingMorning().
    static void reset();
    [[nodiscard]] static devserver::ServerClock::Source serverSource();
};

} // namespace testsupport
