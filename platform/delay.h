#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>

#include <chrono>

namespace platform {

// Completes after the duration, on the program's Timer, so that a ManualTimers drives it in tests. The wait
// belongs to the owner: true when the time has passed, false when the owner was destroyed first. On false the
// caller returns at once, without touching the owner: it resumes while the owner is being destroyed.
QCoro::Task<bool> delay(QObject &owner, std::chrono::milliseconds duration);

} // namespace platform
