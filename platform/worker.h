#pragma once

#include "platform/observable.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace platform {

class Timer;

// Runs a callback when an observable changes: on every change, after the changes have paused (debounce), or at
// most once per period with the latest value (interval). A worker is a child of its owner and dies with it.
class Worker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Worker)

public:
    enum class Mode { EveryChange, Debounce, Interval };

    Worker(QObject *owner, const ObservableBase &source, Mode mode, std::chrono::milliseconds period,
        std::function<void()> run);
    ~Worker() override;

    // Stops reacting; nothing pending runs any more.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _disposed; }
    [[nodiscard]] Mode mode() const { return _mode; }

private:
    void _onChange();
    void _onPeriodEnd();

    QPointer<const ObservableBase> _source;
    Mode _mode = Mode::EveryChange;
    std::chrono::milliseconds _period {0};
    std::function<void()> _run;
    Timer *_timer = nullptr;
    bool _disposed = false;
};

template <typename T, typename Callback> Worker *ever(QObject *owner, const Observable<T> &source, Callback callback)
{
    return new Worker(owner, source, Worker::Mode::EveryChange, std::chrono::milliseconds(0),
        [&source, callback = std::move(callback)] { callback(source.peek()); });
}

template <typename T, typename Callback>
Worker *debounce(QObject *owner, const Observable<T> &source, std::chrono::milliseconds quiet, Callback callback)
{
    return new Worker(owner, source, Worker::Mode::Debounce, quiet,
        [&source, callback = std::move(callback)] { callback(source.peek()); });
}

template <typename T, typename Callback>
Worker *interval(QObject *owner, const Observable<T> &source, std::chrono::milliseconds period, Callback callback)
{
    return new Worker(owner, source, Worker::Mode::Interval, period,
        [&source, callback = std::move(callback)] { callback(source.peek()); });
}

} // namespace platform
