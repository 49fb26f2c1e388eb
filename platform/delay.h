#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>

namespace platform {

// Completes after the duration, on the program's Timer, so that a ManualTimers drives it in tests. The caller
// checks afterwards whether its object still lives.
QCoro::Task<> delay(std::chrono::milliseconds duration);

} // namespace platform
