/*
 * Shows the prompts of the branch workspace as overlays on the navigator that is current at the
 * time of the call. Buttons and signals close an overlay with a result, and the waiting coroutine
 * turns that QVariant into a typed answer, where a result of another type means that nothing was
 * confirmed. The object holds no state of its own, so prompts do not affect each other through it.
 */
#include "view/branch/branch_view_prompts.h"

#include "utils/app_colors.h"
#include "view/branch/branch_picker_sheet.h"
#include "widget/app_dialog.h"
#include "widget/password_confirm_dialog.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QPoint>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

BranchViewPrompts::~BranchViewPrompts() = default;

BranchViewPrompts &BranchViewPrompts::instance()
{
    // Built on the first call and kept until the program exits, so references to it stay valid
    // while the program runs.
    static BranchViewPrompts prompts;
    return prompts;
}

void BranchViewPrompts::pickBranch(
    QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *sheet = new BranchPickerSheet(branches, currentBranchId);
    // The sheet is the context object, so the connection ends with it. The callback runs before
    // the sheet closes, and closeOverlay names the sheet, so it does not depend on what the
    // callback may have opened on top.
    QObject::connect(sheet, &BranchPickerSheet::branchChosen, sheet, [sheet, chosen](const BranchItem &branch) {
        chosen(branch);
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet);
    });
    (void)navigator->showBottomSheet(sheet);
}

QCoro::Task<bool> BranchViewPrompts::confirmOrganizationDeletion(
    QString title, QString message, QString cancelLabel, QString proceedLabel)
{
    // The value given to pop is what the co_await below receives.
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {proceedLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::danger, message, title, std::move(actions));
    // The type is tested first because toBool() would also accept other values, such as a
    // non-empty string like "yes".
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<std::optional<QString>> BranchViewPrompts::askCurrentPassword(
    QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel)
{
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *dialog = new PasswordConfirmDialog(title, fieldLabel, cancelLabel, confirmLabel);
    // Confirming closes the dialog with the password as its result, while cancelling closes it
    // with none. That difference is what the type test after the co_await reads.
    QObject::connect(dialog, &PasswordConfirmDialog::confirmed, dialog, [dialog](const QString &password) {
        if (auto *nav = platform::Navigator::current())
            nav->closeOverlay(dialog, password);
    });
    QObject::connect(dialog, &PasswordConfirmDialog::cancelled, dialog, [dialog] {
        if (auto *nav = platform::Navigator::current())
            nav->closeOverlay(dialog);
    });
    platform::OverlayOptions options;
    options.barrierDismissible = false;
    const QVariant answer = co_await navigator->showDialog(dialog, options);
    // Only a result that is not a string becomes nullopt. An empty string would be returned as it
    // is, so a caller can tell it from a cancel.
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

std::function<void()> BranchViewPrompts::showBlockingProgress()
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Returning a function that does nothing lets callers run the result without testing it.
    if (!navigator)
        return [] {};
    auto *card = new QWidget;
    card->setObjectName(u"blockingProgress"_s);
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(px(24), px(24), px(24), px(24));
    auto *ring = new platform::ProgressRing(card);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(40), px(40));
    layout->addWidget(ring, 0, Qt::AlignCenter);
    platform::OverlayOptions options;
    options.barrierDismissible = false;
    options.dialogMaxWidth = 120;
    (void)navigator->showDialog(card, options);
    // The card stays up until the caller runs this function, since a tap on the barrier does not
    // dismiss it. Weak pointers make a late call harmless: once the navigator or the card is
    // destroyed it does nothing.
    return [navigator = QPointer(navigator), card = QPointer(card)] {
        if (navigator && card)
            navigator->closeOverlay(card);
    };
}

} // namespace corvantile
