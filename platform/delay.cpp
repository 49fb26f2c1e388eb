#include "platform/delay.h"

#include "platform/pending_result.h"
#include "platform/timer.h"

namespace platform {

QCoro::Task<bool> delay(QObject &owner, std::chrono::milliseconds duration)
{
    PendingResult outcome;
    auto *timer = new Timer(&owner);
    QObject::connect(timer, &Timer::timeout, timer, [timer, outcome]() mutable {
        timer->deleteLater();
        outcome.complete(true);
    });
    // The owner takes the timer with it; the wait then ends as cancelled instead of staying parked for ever.
    QObject::connect(timer, &QObject::destroyed, timer, [outcome]() mutable { outcome.complete(false); });
    timer->startOnce(duration);
    const QVariant elapsed = co_await outcome;
    co_return elapsed.toBool();
}

} // namespace platform
