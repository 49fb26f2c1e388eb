/*
 * Records the abort, then empties the stored callback before running it, so a repeated or nested
 * abort does not run it twice.
 */
#include "platform/http_exchange.h"

namespace platform {

void HttpAbort::abort()
{
    _aborted = true;
    if (auto abortNow = std::exchange(_abortNow, {}))
        abortNow();
}

} // namespace platform
