/*
 * Filters the application's events until the first paint event, then removes itself and reports
 * the frame through a queued call. The filter sees the event before the widget has drawn anything,
 * so reporting at once would be too early.
 */
#include "platform/first_frame_watch.h"

#include <QEvent>
#include <QGuiApplication>

namespace platform {

FirstFrameWatch::FirstFrameWatch(QObject *parent)
    : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        application->installEventFilter(this);
    else
        _painted = true;
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !_seen) {
        // Set apart from _painted, so that isPainted() stays false until the queued call runs.
        _seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                _painted = true;
                Q_EMIT painted();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform

#include "moc_first_frame_watch.cpp"
