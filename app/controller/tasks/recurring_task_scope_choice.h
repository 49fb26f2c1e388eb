#pragma once

#include "model/tasks/recurring_task_scope.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Which part of a recurring series an edit or a deletion applies to: a series of 1 or fewer tasks is single
// without asking; otherwise the scope dialog answers, none when it was cancelled or dismissed (the caller then
// neither saves nor deletes, and says nothing).
[[nodiscard]] QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScopeGet(
    bool isDelete, qint64 seriesCount);

} // namespace corvantile
