#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <chrono>

namespace platform {

class Timer;

// A fake time source for tests. While one is alive every Timer started runs on it, and advance() fires the due
// timers in time order. Given a start instant it also drives the wall clock, which then moves with advance().
class ManualTimers final
{
public:
    ManualTimers();
    explicit ManualTimers(const QDateTime &wallClockStart);
    ~ManualTimers();
    ManualTimers(const ManualTimers &) = delete;
    ManualTimers &operator=(const ManualTimers &) = delete;

    void advance(std::chrono::milliseconds by);
    [[nodiscard]] qint64 elapsedMs() const { return _now; }
    [[nodiscard]] int pendingCount() const;
    // Milliseconds until the next timer is due, or -1 when none is pending.
    [[nodiscard]] qint64 msUntilNext() const;

    [[nodiscard]] static ManualTimers *active();

private:
    friend class Timer;
    struct Entry
    {
        QPointer<Timer> timer;
        qint64 dueAt = 0;
        quint64 order = 0;
    };

    void _schedule(Timer *timer);
    void _cancel(Timer *timer);
    [[nodiscard]] int _nextDue(qint64 limit) const;

    QList<Entry> _entries;
    qint64 _now = 0;
    quint64 _nextOrder = 0;
    qint64 _wallClockStartMs = 0;
    bool _drivesClock = false;
};

} // namespace platform
