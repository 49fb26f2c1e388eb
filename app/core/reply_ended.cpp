/*
 * Turns the end of a network reply into a PendingResult, whether the reply has already finished,
 * finishes later or is destroyed.
 */
#include "core/reply_ended.h"

#include <QNetworkReply>

namespace corvantile {

platform::PendingResult replyEnded(QNetworkReply &reply)
{
    platform::PendingResult ended;
    if (reply.isFinished()) {
        ended.complete(true);
        return ended;
    }
    QObject::connect(&reply, &QNetworkReply::finished, &reply, [&reply, ended] {
        // Queued, so completion comes after the slots connected directly to finished have run.
        QMetaObject::invokeMethod(
            &reply, [ended]() mutable { ended.complete(true); }, Qt::QueuedConnection);
    });
    QObject::connect(&reply, &QObject::destroyed, &reply, [ended]() mutable { ended.complete(false); });
    return ended;
}

} // namespace corvantile
