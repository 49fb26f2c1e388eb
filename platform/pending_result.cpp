/*
 * Settles a shared result once and resumes its waiter.
 */
#include "platform/pending_result.h"

#include <utility>

namespace platform {

PendingResult::PendingResult()
    : _state(std::make_shared<State>())
{ }

void PendingResult::complete(const QVariant &value)
{
    if (_state->value)
        return;
    _state->value = value;
    // Cleared before resuming, so the handle cannot be resumed twice.
    if (auto waiter = std::exchange(_state->waiter, {}))
        waiter.resume();
}

} // namespace platform
