/*
 * Reports a reply's end as a PendingResult, completing at once for a finished reply, whose signal
 * will not come again.
 */
#include "network/reply_ended.h"

#include <QNetworkReply>

namespace platform {

PendingResult replyEnded(QNetworkReply &reply)
{
    PendingResult ended;
    if (reply.isFinished()) {
        ended.complete(true);
        return ended;
    }
    // If the reply dies before the queued call runs, Qt drops the call.
    QObject::connect(&reply, &QNetworkReply::finished, &reply, [&reply, ended] {
        QMetaObject::invokeMethod(
            &reply, [ended]() mutable { ended.complete(true); }, Qt::QueuedConnection);
    });
    QObject::connect(&reply, &QObject::destroyed, &reply, [ended]() mutable { ended.complete(false); });
    return ended;
}

} // namespace platform
