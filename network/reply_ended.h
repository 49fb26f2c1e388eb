#pragma once

#include "platform/pending_result.h"

class QNetworkReply;

namespace platform {

// Completes with true once the reply has finished, on the next turn of the event loop (after the reply's own
// handlers), or at once with false when the reply is destroyed first, as the network manager does with its
// unfinished replies at exit. Either way the awaiting coroutine is not left parked; on false it must not touch
// the reply.
[[nodiscard]] PendingResult replyEnded(QNetworkReply &reply);

} // namespace platform
