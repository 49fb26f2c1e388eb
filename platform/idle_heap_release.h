#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

class Timer;

// Gives the heap's free pages back to the system once the event loop has had nothing to do for a while after work:
// the answers and parses of a load leave freed pages between the ones still in use, and the allocator keeps them.
// Once per stretch of work: the turn that ran the release does not count as work, so an idle program is not woken
// by it again.
class IdleHeapRelease final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IdleHeapRelease)

public:
    static constexpr std::chrono::milliseconds kQuiet {1000};

    // The release is malloc_trim() unless a test gives its own.
    explicit IdleHeapRelease(QObject *parent = nullptr, std::function<void()> release = {});
    ~IdleHeapRelease() override;

private:
    void _afterTurn();
    void _release();

    Timer *_quiet = nullptr;
    std::function<void()> _releaseHeap;
    bool _releasedLastTurn = false;
};

} // namespace platform
