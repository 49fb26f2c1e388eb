#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// A movement's reason without the task reference that the server appends to movements a task caused.
struct FinanceMovementReasonSplit
{
    std::optional<QString> taskId;
    // The reason before the reference; the whole trimmed reason when nothing comes before it or nothing matched.
    QString reason;
};

// Reads "<reason> (معرّف المهمة: <24 hex digits>)"; spaces around the parts are free, a line break inside the
// reason part is not.
[[nodiscard]] FinanceMovementReasonSplit splitFinanceMovementReasonAndTaskId(const std::optional<QString> &reason);

} // namespace corvantile
