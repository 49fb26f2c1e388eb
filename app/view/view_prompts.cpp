#include "view/view_prompts.h"

#include "utils/app_colors.h"
#include "view/auth/login_feedback_dialog.h"
#include "view/branch/branch_picker_sheet.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "widget/app_dialog.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/suspend_employee_confirm_dialog.h"

#include "platform/calendar_dialog.h"
#include "platform/navigator.h"

#include <QPointer>

namespace corvantile {

ViewPrompts::~ViewPrompts() = default;

ViewPrompts &ViewPrompts::instance()
{
    static ViewPrompts prompts;
    return prompts;
}

QCoro::Task<> ViewPrompts::showFeedback(Feedback kind, QString title, QString message)
{
    if (kind == Feedback::failure)
        co_await LoginFeedbackDialog::show(AppIcon::Glyph::ErrorOutline, AppColors::error(), message, title);
    else
        co_await LoginFeedbackDialog::show(AppIcon::Glyph::InfoOutline, AppColors::primary(), message, title);
}

QCoro::Task<bool> ViewPrompts::confirmSignOut(QString question, QString cancelLabel, QString confirmLabel)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {confirmLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::warning, question, QString(), std::move(actions));
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

void ViewPrompts::pickBranch(
    QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *sheet = new BranchPickerSheet(branches, currentBranchId);
    QObject::connect(sheet, &BranchPickerSheet::branchChosen, sheet, [sheet, chosen](const BranchItem &branch) {
        chosen(branch);
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet);
    });
    (void)navigator->showBottomSheet(sheet);
}

QCoro::Task<std::optional<QDate>> ViewPrompts::pickDate(QDate initial, QDate first, QDate last)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    platform::CalendarDialogOptions options;
    options.initialDate = initial;
    options.firstDate = first;
    options.lastDate = last;
    options.accent = AppColors::primary();
    co_return co_await platform::CalendarDialog::show(*navigator, std::move(options));
}

QCoro::Task<bool> ViewPrompts::confirmEmployeeDeletion(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    auto *dialog = new EmployeeDeleteConfirmDialog(employeeName);
    QPointer<platform::Navigator> nav(navigator);
    QObject::connect(dialog, &EmployeeDeleteConfirmDialog::answered, dialog, [nav, dialog](bool remove) {
        if (nav)
            nav->closeOverlay(dialog, remove);
    });
    const QVariant answer = co_await navigator->showDialog(dialog);
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<bool> ViewPrompts::confirmEmployeeSuspension(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    co_return co_await showSuspendEmployeeConfirmDialog(*navigator, std::move(employeeName));
}

QCoro::Task<bool> ViewPrompts::transferEmployee(QString employeeName, QList<BranchItem> branches, EmployeeMove move)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return false;
    co_return co_await showEmployeeTransferBranchSheet(
        *navigator, std::move(employeeName), std::move(move), std::move(branches));
}

} // namespace corvantile
