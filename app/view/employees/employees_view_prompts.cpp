/*
 * Answers yes-or-no questions about employees by showing a dialog or sheet and waiting for its
 * result. Each method first looks up the current navigator and answers false when there is none,
 * so a caller cannot tell that case from a refusal.
 */
#include "view/employees/employees_view_prompts.h"

#include "view/branch/employee_delete_confirm_dialog.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/suspend_employee_confirm_dialog.h"

#include "platform/navigator.h"

#include <QPoint>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

EmployeesViewPrompts::~EmployeesViewPrompts() = default;

// The object is created on the first call and lives until the program ends. Callers get a
// reference and must not delete it.
EmployeesViewPrompts &EmployeesViewPrompts::instance()
{
    static EmployeesViewPrompts prompts;
    return prompts;
}

QCoro::Task<bool> EmployeesViewPrompts::confirmEmployeeDeletion(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    auto *dialog = new EmployeeDeleteConfirmDialog(employeeName);
    // The handler runs later, when the dialog is answered, so it holds the navigator weakly and
    // skips the close if it is gone.
    QPointer<platform::Navigator> nav(navigator);
    QObject::connect(dialog, &EmployeeDeleteConfirmDialog::answered, dialog, [nav, dialog](bool remove) {
        if (nav)
            nav->closeOverlay(dialog, remove);
    });
    const QVariant answer = co_await navigator->showDialog(dialog);
    // Only a real bool counts as an answer. Without the type test, a result of another type could
    // convert to true and confirm the deletion.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<bool> EmployeesViewPrompts::confirmEmployeeSuspension(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    co_return co_await showSuspendEmployeeConfirmDialog(*navigator, std::move(employeeName));
}

QCoro::Task<bool> EmployeesViewPrompts::transferEmployee(
    QString employeeName, QList<BranchItem> branches, EmployeeMove move)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    co_return co_await showEmployeeTransferBranchSheet(
        *navigator, std::move(employeeName), std::move(move), std::move(branches));
}

} // namespace corvantile
