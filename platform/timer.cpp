/*
 * Drives each timer either from its own QTimer or from the active ManualTimers, a choice made anew
 * at every start; both ways end in the timeout signal.
 */
#include "platform/timer.h"

#include "platform/manual_timers.h"

namespace platform {

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    _system.setTimerType(Qt::PreciseTimer);
    connect(&_system, &QTimer::timeout, this, &Timer::timeout);
}

Timer::~Timer()
{
    stop();
}

void Timer::start(std::chrono::milliseconds interval)
{
    _start(interval, true);
}

void Timer::startOnce(std::chrono::milliseconds delay)
{
    _start(delay, false);
}

void Timer::stop()
{
    _system.stop();
    if (_manual) {
        _manual->_cancel(this);
        _manual = nullptr;
    }
}

bool Timer::isActive() const
{
    return _manual != nullptr || _system.isActive();
}

void Timer::_start(std::chrono::milliseconds interval, bool repeating)
{
    // Clearing the earlier schedule first keeps the timer from being run by both sources when the
    // choice below differs from last time.
    stop();
    _interval = interval < std::chrono::milliseconds(0) ? std::chrono::milliseconds(0) : interval;
    _repeating = repeating;
    if (ManualTimers *manual = ManualTimers::active()) {
        _manual = manual;
        manual->_schedule(this);
        return;
    }
    _system.setSingleShot(!repeating);
    _system.start(_interval);
}

void Timer::_fireFromManual()
{
    // A one-shot is released before the signal, so a slot that starts the timer again keeps its
    // new schedule.
    if (!_repeating)
        _manual = nullptr;
    Q_EMIT timeout();
}

void Timer::once(QObject *context, std::chrono::milliseconds delay, std::function<void()> callback)
{
    auto *timer = new Timer(context);
    connect(timer, &Timer::timeout, timer, [timer, callback = std::move(callback)] {
        // Deletion is deferred because the timer is still emitting and its connection holds this
        // lambda.
        timer->deleteLater();
        callback();
    });
    timer->startOnce(delay);
}

} // namespace platform

#include "moc_timer.cpp"
