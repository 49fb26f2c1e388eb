#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace devserver {

// "Now" for the whole server: every handler and the demo seed read it here.
class ServerClock final
{
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    // An empty source reads the system clock.
    explicit ServerClock(Source source = {});

    [[nodiscard]] TimePoint now() const;
    [[nodiscard]] std::string isoNow() const;
    // "yyyy-MM-dd" of the organisation's day that is `offsetDays` from today.
    [[nodiscard]] std::string orgDate(int offsetDays = 0) const;

    // A source that reads `start` now and runs on from there at the pace of the monotonic clock.
    [[nodiscard]] static Source runningFrom(TimePoint start);

private:
    Source _source;
};

} // namespace devserver
