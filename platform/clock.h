#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <chrono>
#include <functional>

namespace platform {

// The one wall clock of the program. Tests replace it to set the time; everything else reads it.
class Clock final
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
    using Source = std::function<TimePoint()>;

    Clock() = delete;

    [[nodiscard]] static TimePoint now();
    // Current instant as a UTC QDateTime (millisecond precision).
    [[nodiscard]] static QDateTime nowUtc();
    [[nodiscard]] static qint64 nowMsSinceEpoch();

    // Replaces the source; an empty function restores the system clock.
    static void setSource(Source source);
    // Fixes the clock at one instant (tests).
    static void setFixed(const QDateTime &instant);
};

} // namespace platform
