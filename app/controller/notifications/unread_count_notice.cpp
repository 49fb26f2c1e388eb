/*
 * Emits a count through one process-wide object, created on first use, that senders and listeners
 * share.
 */
#include "controller/notifications/unread_count_notice.h"

namespace corvantile {

UnreadCountNotice &UnreadCountNotice::instance()
{
    static UnreadCountNotice notice;
    return notice;
}

void UnreadCountNotice::send(qint64 count)
{
    Q_EMIT instance().counted(count);
}

} // namespace corvantile

#include "moc_unread_count_notice.cpp"
