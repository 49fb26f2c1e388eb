#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace platform {

class ManualTimers;

// The one timer of the program: a QTimer, except while a ManualTimers is alive, which then drives it so that
// tests advance time instead of sleeping. A timer stops when its owner is destroyed.
class Timer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Timer)

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    // Fires every interval until stopped; starting again restarts the count.
    void start(std::chrono::milliseconds interval);
    // Fires once after the delay.
    void startOnce(std::chrono::milliseconds delay);
    void stop();

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isRepeating() const { return _repeating; }
    [[nodiscard]] std::chrono::milliseconds interval() const { return _interval; }

    // Runs the callback once after the delay unless the context is destroyed first.
    static void once(QObject *context, std::chrono::milliseconds delay, std::function<void()> callback);

Q_SIGNALS:
    void timeout();

private:
    friend class ManualTimers;
    void _start(std::chrono::milliseconds interval, bool repeating);
    void _fireFromManual();

    QTimer _system;
    ManualTimers *_manual = nullptr;
    bool _repeating = false;
    std::chrono::milliseconds _interval {0};
};

} // namespace platform
