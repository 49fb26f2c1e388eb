#pragma once

#include <chrono>

namespace platform {

// A reading that only moves forward, whatever happens to the wall clock; for ages and time limits. While a
// ManualTimers is alive it reads that fake time, so advance() moves it too.
class MonotonicClock final
{
public:
    MonotonicClock() = delete;

    [[nodiscard]] static std::chrono::milliseconds now();
};

} // namespace platform
