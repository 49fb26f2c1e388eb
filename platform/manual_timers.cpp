/*
 * Replaces real time for timers: _now stands still until advance() moves it, firing the due
 * entries on the way in order of time. Timers enter and leave the list through _schedule and
 * _cancel. If given a start time, it also drives Clock, so both move together.
 */
#include "platform/manual_timers.h"

#include "platform/clock.h"
#include "platform/timer.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Returns the pointer by reference, so the constructor and destructor can assign it.
ManualTimers *&current()
{
    static ManualTimers *instance = nullptr;
    return instance;
}

} // namespace

ManualTimers::ManualTimers()
{
    Q_ASSERT_X(!current(), "ManualTimers", "only one fake time source at a time");
    current() = this;
}

ManualTimers::ManualTimers(const QDateTime &wallClockStart)
    : ManualTimers()
{
    _drivesClock = true;
    _wallClockStartMs = wallClockStart.toMSecsSinceEpoch();
    // The source captures this object, which is why the destructor has to reset it.
    Clock::setSource([this] { return Clock::TimePoint {std::chrono::milliseconds(_wallClockStartMs + _now)}; });
}

ManualTimers::~ManualTimers()
{
    const auto entries = _entries;
    _entries.clear();
    for (const Entry &entry : entries) {
        // A timer may outlive this object and must not keep a pointer to it.
        if (entry.timer)
            entry.timer->_manual = nullptr;
    }
    if (_drivesClock)
        Clock::setSource({});
    current() = nullptr;
}

ManualTimers *ManualTimers::active()
{
    return current();
}

// A repeating 100 ms timer under advance(250) fires at 100 and 200, is left due at 300, and _now
// ends at 250. A negative step counts as zero.
void ManualTimers::advance(std::chrono::milliseconds by)
{
    const qint64 target = _now + std::max<qint64>(0, by.count());
    // Searched afresh each round, because a fired timer may schedule or cancel others.
    for (int index = _nextDue(target); index >= 0; index = _nextDue(target)) {
        Entry entry = _entries.takeAt(index);
        // Moved before firing, so timers started by the callback count from this moment and not
        // from the target.
        _now = std::max(_now, entry.dueAt);
        Timer *timer = entry.timer.data();
        if (timer->_repeating) {
            // At least 1 ms on, or a repeating timer with interval 0 would stay due and the loop
            // would not end.
            entry.dueAt = _now + std::max<qint64>(1, timer->_interval.count());
            entry.order = _nextOrder++;
            // Put back before firing, so that a _cancel during the callback finds the entry. The
            // timer is not touched after the callback, which may delete it.
            _entries.append(entry);
        }
        timer->_fireFromManual();
    }
    _now = target;
}

int ManualTimers::pendingCount() const
{
    return int(
        std::count_if(_entries.cbegin(), _entries.cend(), [](const Entry &entry) { return !entry.timer.isNull(); }));
}

qint64 ManualTimers::msUntilNext() const
{
    const int index = _nextDue(std::numeric_limits<qint64>::max());
    return index < 0 ? -1 : _entries.at(index).dueAt - _now;
}

void ManualTimers::_schedule(Timer *timer)
{
    _entries.append(Entry {QPointer<Timer>(timer), _now + timer->_interval.count(), _nextOrder++});
}

void ManualTimers::_cancel(Timer *timer)
{
    // Entries of deleted timers are cleared out along the way.
    _entries.removeIf([timer](const Entry &entry) { return entry.timer == timer || entry.timer.isNull(); });
}

int ManualTimers::_nextDue(qint64 limit) const
{
    int best = -1;
    for (int index = 0; index < _entries.size(); ++index) {
        const Entry &entry = _entries.at(index);
        if (entry.timer.isNull() || entry.dueAt > limit)
            continue;
        // At equal due times the entry with the lower order, the one scheduled earlier, goes
        // first.
        if (best < 0 || entry.dueAt < _entries.at(best).dueAt
            || (entry.dueAt == _entries.at(best).dueAt && entry.order < _entries.at(best).order))
            best = index;
    }
    return best;
}

} // namespace platform
