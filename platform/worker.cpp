/*
 * Passes an observable's changes to a callback, at once or through a one-shot timer that the mode
 * restarts or leaves running.
 */
#include "platform/worker.h"

#include "platform/timer.h"

namespace platform {

Worker::Worker(QObject *owner, const ObservableBase &source, Mode mode, std::chrono::milliseconds period,
    std::function<void()> run)
    : QObject(owner)
    , _source(&source)
    , _mode(mode)
    , _period(period)
    , _run(std::move(run))
{
    connect(&source, &ObservableBase::changed, this, &Worker::_onChange);
    if (mode != Mode::EveryChange) {
        _timer = new Timer(this);
        connect(_timer, &Timer::timeout, this, &Worker::_onPeriodEnd);
    }
}

Worker::~Worker() = default;

void Worker::dispose()
{
    _disposed = true;
    if (_timer)
        _timer->stop();
    if (_source)
        disconnect(_source.data(), nullptr, this, nullptr);
}

void Worker::_onChange()
{
    if (_disposed)
        return;
    switch (_mode) {
    case Mode::EveryChange:
        _run();
        break;
    case Mode::Debounce:
        // Each change restarts the wait: with 300 ms, changes at 0 and 200 run the callback once,
        // at 500.
        _timer->startOnce(_period);
        break;
    case Mode::Interval:
        // A running period is left alone: with 300 ms, changes at 0, 100 and 200 run it once, at
        // 300.
        if (!_timer->isActive())
            _timer->startOnce(_period);
        break;
    }
}

void Worker::_onPeriodEnd()
{
    // The source may have been destroyed during the wait.
    if (!_disposed && _source)
        _run();
}

} // namespace platform

#include "moc_worker.cpp"
