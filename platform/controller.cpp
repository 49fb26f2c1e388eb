/*
 * Moves a controller through start and close, each at most once however often it is called.
 */
#include "platform/controller.h"

#include "platform/timer.h"
#include "platform/worker.h"

namespace platform {

Controller::Controller(QObject *parent)
    : QObject(parent)
{ }

Controller::~Controller() = default;

void Controller::_start()
{
    if (_started)
        return;
    _started = true;
    onInit();
    Q_EMIT started();
}

void Controller::_close()
{
    if (_closed)
        return;
    // Set before the hook runs, so a nested close from onClose() returns at once.
    _closed = true;
    // onClose() pairs with onInit(): a controller closed before it started gets closed() but no
    // onClose().
    if (_started)
        onClose();
    for (Timer *timer : findChildren<Timer *>())
        timer->stop();
    for (Worker *worker : findChildren<Worker *>())
        worker->dispose();
    Q_EMIT closed();
}

} // namespace platform

#include "moc_controller.cpp"
