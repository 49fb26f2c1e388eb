#pragma once

#include "controller/prompt_seam.h"
#include "model/branches/branch_item.h"

#include <QList>
#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the employee questions of the roster and the profile ask of the screen without building a widget: the view layer
// answers by default (EmployeesViewPrompts), a test installs its own answers and restores the default.
class EmployeesPrompts : public PromptSeam<EmployeesPrompts>
{
public:
    EmployeesPrompts() = default;
    virtual ~EmployeesPrompts();

    // Moves the employee to the chosen branch; throws with the display message.
    using EmployeeMove = std::function<QCoro::Task<>(BranchItem)>;

    // The roster's delete question; true only for "حذف".
    virtual QCoro::Task<bool> confirmEmployeeDeletion(QString employeeName);
    // The suspend question; true only for "تعليق".
    virtual QCoro::Task<bool> confirmEmployeeSuspension(QString employeeName);
    // The transfer sheet over the branches; move runs on confirmation and its failure stays in the sheet. True
    // only when the sheet closed itself after the move completed.
    virtual QCoro::Task<bool> transferEmployee(QString employeeName, QList<BranchItem> branches, EmployeeMove move);
};

} // namespace corvantile
