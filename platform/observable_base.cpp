/*
 * Holds the untyped base of observables and passes each noted read on to ReadTracker.
 */
#include "platform/observable_base.h"

#include "platform/read_tracker.h"

namespace platform {

ObservableBase::ObservableBase(QObject *parent)
    : QObject(parent)
{ }

ObservableBase::~ObservableBase() = default;

void ObservableBase::_noteRead() const
{
    ReadTracker::noteRead(this);
}

} // namespace platform

#include "moc_observable_base.cpp"
