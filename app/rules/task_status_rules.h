#pragma once

#include "platform/clock.h"

#include <QDateTime>
#include <QString>

namespace corvantile {

// The status every task view shows, counts and filters by: "completed" stays, anything else is "overdue" once the
// due instant lies strictly before the organisation's now, else the stored status unchanged.
[[nodiscard]] QString taskEffectiveApiStatus(const QString &status, const QDateTime &dueAt);
// The same at the clock's own precision (microseconds).
[[nodiscard]] QString taskEffectiveApiStatus(const QString &status, platform::Clock::TimePoint dueAt);

// The label of a status in the interface language: "pending", "in_progress", "completed" and "overdue" are named;
// any other status is its own label.
[[nodiscard]] QString taskStatusLabel(const QString &status);

} // namespace corvantile
