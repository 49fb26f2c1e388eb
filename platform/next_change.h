#pragma once

#include "platform/pending_result.h"

namespace platform {

class ObservableBase;

// Completes with true at the observable's next change, or with false when it is destroyed first, so that a
// wait on it never stays parked. On false the caller must touch neither the observable nor its owner: the wait
// ends while they are being destroyed.
[[nodiscard]] PendingResult nextChange(ObservableBase &observable);

} // namespace platform
