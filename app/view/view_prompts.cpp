#include "view/view_prompts.h"

#include "view/tasks/task_complete_form.h"
#include "view/tasks/visit_task_face_capture_page.h"

#include "l10n/app_l10n.h"
#include "utils/app_colors.h"
#include "view/attendance/attendance_face_capture_page.h"
#include "view/auth/login_feedback_dialog.h"
#include "view/branch/branch_picker_sheet.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branches/branch_admin_picker_dialog.h"
#include "view/branches/branch_map_picker_page.h"
#include "view/branches/delete_branch_sheet.h"
#include "view/fingerprint/instant_fingerprint_success_page.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_employee_picker.h"
#include "view/leaves/leave_paid_question_sheet.h"
#include "view/leaves/leave_rejection_sheet.h"
#include "view/notifications/send_alert_success_page.h"
#include "view/payroll/finance_reason_sheet.h"
#include "view/payroll/salary_bonus_confirm_page.h"
#include "view/payroll/salary_deduction_confirm_page.h"
#include "view/payroll/salary_summary_log_page.h"
#include "view/settings/employee_of_month_month_picker.h"
#include "view/tasks/task_visit_location_picker_page.h"
#include "widget/app_dialog.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/month_picker_dialog.h"
#include "widget/password_confirm_dialog.h"
#include "widget/recurring_task_scope_dialog.h"
#include "widget/row_chooser.h"
#include "widget/suspend_employee_confirm_dialog.h"
#include "widget/time_picker_dialog.h"

#include "platform/calendar_dialog.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QPoint>
#include <QPointer>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;
namespace {

QCoro::Task<> showNoticeDialog(QString title, QString message, QList<AppDialogAction> actions)
{
    co_await showAppDialog(AppDialogKind::warning, std::move(message), std::move(title), std::move(actions));
}

} // namespace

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

void ViewPrompts::openSalarySummaryLog(const SalarySummaryLogRequest &request)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)SalarySummaryLogPage::open(*navigator, request);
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

QCoro::Task<std::optional<TaskListRow>> ViewPrompts::completeTask(TaskCompletionFormRequest request)
{
    co_return co_await TaskCompleteForm::show(std::move(request));
}

QCoro::Task<> ViewPrompts::openVisitFaceCapture(VisitFaceCaptureRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    platform::PageBuilder page = [request = std::move(request)](
                                     const QVariant &) -> QWidget * { return new VisitTaskFaceCapturePage(request); };
    co_await navigator->pushPage(std::move(page));
}

namespace {

AppDialogKind shownKind(Prompts::DialogKind kind)
{
    switch (kind) {
    case Prompts::DialogKind::warning:
        return AppDialogKind::warning;
    case Prompts::DialogKind::success:
        return AppDialogKind::success;
    case Prompts::DialogKind::danger:
        return AppDialogKind::danger;
    case Prompts::DialogKind::info:
        break;
    }
    return AppDialogKind::info;
}

} // namespace

QCoro::Task<> ViewPrompts::showDialog(DialogKind kind, QString message, QString title)
{
    (void)co_await showAppDialog(shownKind(kind), std::move(message), std::move(title));
}

QCoro::Task<bool> ViewPrompts::confirmInDialog(
    QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {std::move(cancelLabel), [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {std::move(confirmLabel), [close] { close(true); }, true, shownKind(confirmKind)});
    const QVariant answer
        = co_await showAppDialog(AppDialogKind::warning, std::move(question), QString(), std::move(actions));
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<std::optional<bool>> ViewPrompts::askRuleDeletion(QString title, QString message)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {u"إلغاء"_s, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {u"حذف"_s, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer
        = co_await showAppDialog(AppDialogKind::danger, std::move(message), std::move(title), std::move(actions));
    if (answer.metaType() != QMetaType::fromType<bool>())
        co_return std::nullopt;
    co_return answer.toBool();
}

QCoro::Task<std::optional<RecurringTaskScope>> ViewPrompts::pickRecurringTaskScope(bool isDelete, int seriesCount)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await RecurringTaskScopeDialog::ask(*navigator, isDelete, seriesCount);
}

QCoro::Task<std::optional<BranchAdminFilterChoice>> ViewPrompts::pickBranchAdminFilter(
    QList<BranchAdminUser> admins, std::optional<QString> error)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await BranchAdminPickerDialog::show(*navigator, std::move(admins), std::move(error));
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

QCoro::Task<std::optional<LeavePickedEmployee>> ViewPrompts::pickEmployeeForLeave()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await corvantile::pickEmployeeForLeave(*navigator);
}

QCoro::Task<std::optional<LeaveEmployeesPickResult>> ViewPrompts::pickEmployeesForLeave(
    std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
    QList<LeavePickedEmployee> initialEmployees)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await corvantile::pickEmployeesForLeave(
        *navigator, std::move(branchIdOverride), initialAllBranchEmployees, std::move(initialEmployees));
}

QCoro::Task<std::optional<bool>> ViewPrompts::askLeavePaidOnApprove(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await LeavePaidQuestionSheet::ask(*navigator, std::move(employeeName));
}

QCoro::Task<std::optional<QString>> ViewPrompts::askLeaveRejectionReason(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await LeaveRejectionSheet::ask(*navigator, std::move(employeeName));
}

QCoro::Task<> ViewPrompts::showLeaveDetail(LeaveDetailViewData data)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    co_await showLeaveDetailSheet(*navigator, std::move(data));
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

void ViewPrompts::confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed)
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

QCoro::Task<QVariant> ViewPrompts::openBranchMapPicker(BranchMapPickerRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return QVariant();
    platform::PageBuilder page = [request](const QVariant &) {
        return new BranchMapPickerPage(request.initialLatitude, request.initialLongitude, request.initialRadiusMeters);
    };
    co_return co_await navigator->pushPage(std::move(page));
}

QCoro::Task<QVariant> ViewPrompts::pickVisitStop()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return QVariant();
    platform::PageBuilder page = [](const QVariant &) { return new TaskVisitLocationPickerPage(); };
    co_return co_await navigator->pushPage(std::move(page));
}

QCoro::Task<std::optional<Prompts::MonthChoice>> ViewPrompts::pickMonth(int year, int month, int organisationYear)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *dialog = new MonthPickerDialog(year, month, organisationYear);
    QObject::connect(dialog, &MonthPickerDialog::confirmed, dialog, [dialog](int chosenYear, int chosenMonth) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(dialog, QVariant::fromValue(QPoint(chosenYear, chosenMonth)));
    });
    QObject::connect(dialog, &MonthPickerDialog::cancelled, dialog, [dialog] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(dialog);
    });
    const QVariant answer = co_await navigator->showDialog(dialog);
    if (answer.metaType() != QMetaType::fromType<QPoint>())
        co_return std::nullopt;
    const QPoint pair = answer.toPoint();
    co_return MonthChoice {pair.x(), pair.y()};
}

QCoro::Task<std::optional<Prompts::MonthChoice>> ViewPrompts::pickEmployeeOfMonthMonth(
    int year, int month, CivilDate organisationMonthStart)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *picker = new EmployeeOfMonthMonthPicker(year, month, organisationMonthStart);
    QObject::connect(picker, &EmployeeOfMonthMonthPicker::confirmed, picker, [picker](int chosenYear, int chosenMonth) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(picker, QVariant::fromValue(QPoint(chosenYear, chosenMonth)));
    });
    QObject::connect(picker, &EmployeeOfMonthMonthPicker::cancelled, picker, [picker] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(picker);
    });
    platform::OverlayOptions options;
    options.barrierDismissible = false;
    options.barrierOpacity = 0.5;
    const QVariant answer = co_await navigator->showDialog(picker, options);
    if (answer.metaType() != QMetaType::fromType<QPoint>())
        co_return std::nullopt;
    const QPoint pair = answer.toPoint();
    co_return MonthChoice {pair.x(), pair.y()};
}

QCoro::Task<std::optional<int>> ViewPrompts::chooseRow(
    QString title, QStringList rows, QString cancelLabel, bool asSheet)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *chooser = new RowChooser(title, rows, cancelLabel, asSheet);
    QObject::connect(chooser, &RowChooser::chosen, chooser, [chooser](int row) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(chooser, row);
    });
    QObject::connect(chooser, &RowChooser::cancelled, chooser, [chooser] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(chooser);
    });
    // Never one co_await over a ?: of two tasks: GCC 12 destroys the chosen temporary twice.
    QCoro::Task<QVariant> shown = asSheet ? navigator->showBottomSheet(chooser) : navigator->showDialog(chooser);
    const QVariant answer = co_await std::move(shown);
    if (answer.metaType() != QMetaType::fromType<int>())
        co_return std::nullopt;
    co_return answer.toInt();
}

QCoro::Task<bool> ViewPrompts::confirmOrganizationDeletion(
    QString title, QString message, QString cancelLabel, QString proceedLabel)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {proceedLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::danger, message, title, std::move(actions));
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<std::optional<QString>> ViewPrompts::askCurrentPassword(
    QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel)
{
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *dialog = new PasswordConfirmDialog(title, fieldLabel, cancelLabel, confirmLabel);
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
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

std::function<void()> ViewPrompts::showBlockingProgress()
{
    platform::Navigator *navigator = platform::Navigator::current();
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
    return [navigator = QPointer(navigator), card = QPointer(card)] {
        if (navigator && card)
            navigator->closeOverlay(card);
    };
}

void ViewPrompts::showNotice(const QString &title, const QString &message, const QString &closeLabel)
{
    if (!platform::Navigator::current())
        return;
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {closeLabel,
        [] {
            if (auto *navigator = platform::Navigator::current())
                navigator->pop();
        },
        true, std::nullopt});
    platform::detach(nullptr, showNoticeDialog(title, message, std::move(actions)));
}

void ViewPrompts::showInstantFingerprintSuccess(
    quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    (void)navigator->replaceRouteWithPage(requestRoute, [result, durationMinutes](const QVariant &) {
        return new InstantFingerprintSuccessPage(result.created, result.notified, durationMinutes);
    });
}

void ViewPrompts::showSendAlertSuccess()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->pushPage([](const QVariant &) { return new SendAlertSuccessPage; });
}

} // namespace corvantile
