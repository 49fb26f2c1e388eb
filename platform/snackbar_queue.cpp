/*
 * Shows snackbars one at a time in the order given, each until its duration ends or it is
 * dismissed, and signals when the current one changes.
 */
#include "platform/snackbar_queue.h"

#include "platform/timer.h"

namespace platform {

SnackbarQueue::SnackbarQueue(QObject *parent)
    : QObject(parent)
    , _timer(new Timer(this))
{
    connect(_timer, &Timer::timeout, this, &SnackbarQueue::dismissCurrent);
}

SnackbarQueue::~SnackbarQueue() = default;

void SnackbarQueue::show(const Snackbar &snackbar)
{
    _waiting.append(snackbar);
    if (!_current)
        _showNext();
}

void SnackbarQueue::dismissCurrent()
{
    if (!_current)
        return;
    _timer->stop();
    _current.reset();
    if (_waiting.isEmpty()) {
        Q_EMIT currentChanged();
        return;
    }
    // Here _showNext emits the signal, so a replacement is announced once.
    _showNext();
}

void SnackbarQueue::clear()
{
    // Emptied first, or dismissCurrent would show the next one.
    _waiting.clear();
    dismissCurrent();
}

void SnackbarQueue::_showNext()
{
    _current = _waiting.takeFirst();
    _timer->startOnce(_current->duration);
    Q_EMIT currentChanged();
}

} // namespace platform

#include "moc_snackbar_queue.cpp"
