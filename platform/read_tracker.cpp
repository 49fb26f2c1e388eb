/*
 * Live trackers form a stack linked through _outer, and noteRead records into the innermost one
 * only, or nowhere when none is live.
 */
#include "platform/read_tracker.h"

#include "platform/observable_base.h"

namespace platform {

namespace {

ReadTracker *&innermost()
{
    static ReadTracker *current = nullptr;
    return current;
}

} // namespace

ReadTracker::ReadTracker()
    : _outer(innermost())
{
    innermost() = this;
}

ReadTracker::~ReadTracker()
{
    // Trackers must end in reverse order of creation, or this would reinstate the wrong one.
    innermost() = _outer;
}

QList<const ObservableBase *> ReadTracker::reads() const
{
    QList<const ObservableBase *> alive;
    for (const auto &read : _reads) {
        // An observable destroyed since it was read is null here.
        if (read)
            alive.append(read.data());
    }
    return alive;
}

void ReadTracker::noteRead(const ObservableBase *observable)
{
    ReadTracker *tracker = innermost();
    if (!tracker)
        return;
    for (const auto &read : tracker->_reads) {
        if (read == observable)
            return;
    }
    tracker->_reads.append(QPointer<const ObservableBase>(observable));
}

} // namespace platform
