#pragma once

#include <QDateTime>
#include <QString>

namespace corvantile {

struct TaskListRow;

// The due text of an employee task card on the real organisation today, whatever the anchor and the status:
// "يستحق اليوم", "يستحق غداً", "متأخرة" or "يستحق dd/MM" in the interface language, then " | " and the 12-hour due
// time.
[[nodiscard]] QString employeeTaskDueLine(const TaskListRow &task);
[[nodiscard]] QString employeeTaskDueLine(const QDateTime &due);

} // namespace corvantile
