#pragma once

#include <QLoggingCategory>

namespace corvantile {

// The branch home's log, shared by its start-up, its dashboard and its live poll.
Q_DECLARE_LOGGING_CATEGORY(lcBranchHome)

} // namespace corvantile
