/*
 * Turns each picker sheet into an awaitable question. The coroutine builds the sheet, ties its
 * signals to closing the overlay with a value, then suspends until the navigator hands back that
 * value. The type of the answer tells a real choice from a dismissal, which becomes an empty
 * optional.
 */
#include "view/leaves/leave_employee_picker.h"

#include "controller/leaves/leave_directory.h"
#include "view/leaves/leave_employee_picker_sheet.h"
#include "view/leaves/leave_employees_multi_picker_sheet.h"

#include "platform/navigator.h"

#include <QPointer>

namespace corvantile {

QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave(platform::Navigator &navigator)
{
    LeaveDirectoryLoader::Options options;
    options.branchId = resolveLeavePickerBranchId();
    options.includeBranchAdmins = leavePickerIncludesBranchAdmins();
    auto *sheet = new LeaveEmployeePickerSheet(std::move(options));
    // The handlers can run long after this line, so they hold the navigator weakly and do nothing
    // once it has been destroyed.
    QPointer<platform::Navigator> nav(&navigator);
    QObject::connect(
        sheet, &LeaveEmployeePickerSheet::employeeChosen, sheet, [nav, sheet](const LeavePickedEmployee &employee) {
            if (nav)
                nav->closeOverlay(sheet, QVariant::fromValue(employee));
        });
    // Closes without passing an employee, so the type check below turns this into an empty result.
    QObject::connect(sheet, &LeaveEmployeePickerSheet::closedWithoutChoice, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    // QVariant::value would return a default-made employee on a type mismatch, which would look
    // like a choice; the exact type is therefore checked first.
    if (answer.metaType() != QMetaType::fromType<LeavePickedEmployee>())
        co_return std::nullopt;
    co_return answer.value<LeavePickedEmployee>();
}

QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(platform::Navigator &navigator,
    std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
    QList<LeavePickedEmployee> initialEmployees)
{
    LeaveDirectoryLoader::Options options;
    options.branchId = resolveLeavePickerBranchId(branchIdOverride);
    options.includeBranchAdmins = leavePickerIncludesBranchAdmins();
    auto *sheet = new LeaveEmployeesMultiPickerSheet(
        std::move(options), std::move(initialEmployees), initialAllBranchEmployees);
    QPointer<platform::Navigator> nav(&navigator);
    // The result travels inside the QVariant as a copy, so it does not depend on the sheet staying
    // alive.
    QObject::connect(
        sheet, &LeaveEmployeesMultiPickerSheet::confirmed, sheet, [nav, sheet](const LeaveEmployeesPickResult &result) {
            if (nav)
                nav->closeOverlay(sheet, QVariant::fromValue(result));
        });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    if (answer.metaType() != QMetaType::fromType<LeaveEmployeesPickResult>())
        co_return std::nullopt;
    co_return answer.value<LeaveEmployeesPickResult>();
}

} // namespace corvantile
