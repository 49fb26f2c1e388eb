/*
 * Computes the next state without changing the current one, so callers must store the result.
 */
#include "core/load_state.h"

#include "core/display_message.h"

namespace corvantile {

LoadState LoadState::failedWith(const QString &message) const
{
    if (phase == Phase::shown)
        return {Phase::shown, true, message};
    return {Phase::failed, false, message};
}

LoadState LoadState::failedWith(const std::exception &error) const
{
    return failedWith(displayMessage(error));
}

LoadState LoadState::retrying() const
{
    // The default state is loading; stale data keeps its mark and message.
    if (phase == Phase::failed)
        return {};
    return *this;
}

} // namespace corvantile
