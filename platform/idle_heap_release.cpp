#include "platform/idle_heap_release.h"

#include "platform/timer.h"

#include <QAbstractEventDispatcher>

#include <malloc.h>

namespace platform {

IdleHeapRelease::IdleHeapRelease(QObject *parent, std::function<void()> release)
    : QObject(parent)
    , _quiet(new Timer(this))
    , _releaseHeap(release ? std::move(release) : [] { (void)malloc_trim(0); })
{
    connect(_quiet, &Timer::timeout, this, &IdleHeapRelease::_release);
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleHeapRelease::_afterTurn);
}

IdleHeapRelease::~IdleHeapRelease() = default;

// The loop is about to wait after a turn that did something; the turn that ran the release itself is not work.
void IdleHeapRelease::_afterTurn()
{
    if (_releasedLastTurn) {
        _releasedLastTurn = false;
        return;
    }
    _quiet->startOnce(kQuiet);
}

void IdleHeapRelease::_release()
{
    _releaseHeap();
    _releasedLastTurn = true;
}

} // namespace platform
