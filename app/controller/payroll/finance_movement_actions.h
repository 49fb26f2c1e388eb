#pragma once

#include "model/payroll/finance_movement.h"

#include "platform/refresh_runner.h"

#include <QCoreApplication>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the card of one bonus or deduction does: open the task that caused it, delete it.
class FinanceMovementActions final
{
    Q_DECLARE_TR_FUNCTIONS(FinanceMovementActions)

public:
    FinanceMovementActions() = delete;

    // "/branch/task-details" with {"task_id"}; nothing for a blank id.
    static void openTask(const QString &taskId);
    // Asks "تأكيد الحذف"; when confirmed deletes the movement on the server, then awaits onChanged (the screen's
    // reload) and says "تم". A blank id, a refusal or a failed reload is one "تنبيه" snackbar; never fails.
    static QCoro::Task<> remove(FinanceMovement movement, platform::RefreshAction onChanged);

    // "المكافأة" or "الخصم".
    [[nodiscard]] static QString noun(FinanceMovementKind kind);
};

} // namespace corvantile
