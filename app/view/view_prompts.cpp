#include "view/view_prompts.h"

#include "utils/app_colors.h"
#include "view/auth/login_feedback_dialog.h"
#include "view/branch/branch_picker_sheet.h"
#include "view/branches/delete_branch_sheet.h"
#include "widget/app_dialog.h"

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

void ViewPrompts::confirmBranchDelete(BranchItem branch, std::function<void()> confirmed)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *sheet = new DeleteBranchSheet(branch);
    // The sheet closes before the deletion starts, so its outcome shows over the list.
    QObject::connect(sheet, &DeleteBranchSheet::confirmed, sheet, [sheet, confirmed] {
        const std::function<void()> run = confirmed;
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet);
        run();
    });
    QObject::connect(sheet, &DeleteBranchSheet::cancelled, sheet, [] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->pop();
    });
    (void)navigator->showBottomSheet(sheet);
}

} // namespace corvantile
