#include "view/view_prompts.h"

#include "l10n/app_l10n.h"
#include "utils/app_colors.h"
#include "view/attendance/attendance_face_capture_page.h"
#include "view/auth/login_feedback_dialog.h"
#include "view/branch/branch_picker_sheet.h"
#include "view/payroll/finance_reason_sheet.h"
#include "view/payroll/salary_bonus_confirm_page.h"
#include "view/payroll/salary_deduction_confirm_page.h"
#include "widget/app_dialog.h"
#include "widget/time_picker_dialog.h"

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

QCoro::Task<std::optional<QTime>> ViewPrompts::pickTime(QTime initial)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await TimePickerDialog::show(*navigator, initial, appL10n(), AppColors::primary());
}

QCoro::Task<std::optional<QString>> ViewPrompts::pickFromSheet(QString title, QStringList choices)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *sheet = new FinanceReasonSheet(title, choices);
    QObject::connect(sheet, &FinanceReasonSheet::chosen, sheet, [sheet](const QString &choice) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet, choice);
    });
    const QVariant answer = co_await navigator->showBottomSheet(sheet);
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

QCoro::Task<bool> ViewPrompts::confirmDeletion(
    QString title, QString question, QString cancelLabel, QString confirmLabel)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {confirmLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::danger, question, title, std::move(actions));
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

void ViewPrompts::openMovementConfirmation(FinanceMovementKind kind)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    if (kind == FinanceMovementKind::bonus)
        (void)navigator->pushPage([](const QVariant &) { return new SalaryBonusConfirmPage(); });
    else
        (void)navigator->pushPage([](const QVariant &) { return new SalaryDeductionConfirmPage(); });
}

QCoro::Task<> ViewPrompts::openAttendanceFaceCapture(AttendanceFaceCaptureRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    platform::PageBuilder page = [request = std::move(request)](
                                     const QVariant &) -> QWidget * { return new AttendanceFaceCapturePage(request); };
    co_await navigator->pushPage(std::move(page));
}

} // namespace corvantile
