/*
 * Keeps the test time as a start instant plus the steady-clock time elapsed since it was set, and
 * serves it to the client's clock and the server's alike. Setting replaces both halves under the
 * mutex that reading also takes, so another thread never pairs a new start with an old anchor.
 */
#include "support/test_clock.h"

#include "platform/clock.h"

#include <QTimeZone>

#include <chrono>
#include <mutex>

namespace testsupport {

namespace {

using SystemTime = std::chrono::system_clock::time_point;

SystemTime systemTimeOf(const QDateTime &instant)
{
    return SystemTime {std::chrono::milliseconds(instant.toMSecsSinceEpoch())};
}

struct Anchor
{
    std::mutex mutex;
    SystemTime start = systemTimeOf(workingMorning());
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

Anchor &anchor()
{
    // Built on first use, so the time runs from the first read or set.
    static Anchor instance;
    return instance;
}

// The stand-in reads this on its own threads.
SystemTime now()
{
    Anchor &state = anchor();
    const std::lock_guard lock(state.mutex);
    return state.start
        + std::chrono::duration_cast<SystemTime::duration>(std::chrono::steady_clock::now() - state.startedAt);
}

} // namespace

QDateTime workingMorning()
{
    // Baghdad keeps UTC+3 all year.
    return QDateTime(QDate(2026, 5, 13), QTime(10, 0), QTimeZone(3 * 3600));
}

void TestClock::pin()
{
    platform::Clock::setSource([] { return std::chrono::time_point_cast<std::chrono::microseconds>(now()); });
}

void TestClock::set(const QDateTime &instant)
{
    {
        Anchor &state = anchor();
        const std::lock_guard lock(state.mutex);
        state.start = systemTimeOf(instant);
        state.startedAt = std::chrono::steady_clock::now();
    }
    // now() takes the same non-recursive mutex, so the block above releases it before the source
    // is installed.
    pin();
}

void TestClock::reset()
{
    set(workingMorning());
}

devserver::ServerClock::Source TestClock::serverSource()
{
    return [] { return now(); };
}

} // namespace testsupport
