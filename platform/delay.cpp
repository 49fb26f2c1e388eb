#include "platform/delay.h"

#include "platform/pending_result.h"
#include "platform/timer.h"

namespace platform {

QCoro::Task<> delay(std::chrono::milliseconds duration)
{
    PendingResult elapsed;
    auto *timer = new Timer();
    QObject::connect(timer, &Timer::timeout, timer, [timer, elapsed]() mutable {
        timer->deleteLater();
        elapsed.complete();
    });
    timer->startOnce(duration);
    co_await elapsed;
}

} // namespace platform
