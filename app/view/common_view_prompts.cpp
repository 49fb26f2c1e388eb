/*
 * Answers a caller's question by showing a dialog or sheet and suspending the coroutine until it
 * closes. The month, row and reason choosers report through signals, whose handlers close the
 * overlay with a value that the awaiting code unpacks from a QVariant. The confirmations do the
 * same through button actions that pop the navigator. An answer of an unexpected type reads as no
 * choice, or as false for a confirmation. The pickers also give no choice when there is no current
 * navigator.
 */
#include "view/common_view_prompts.h"

#include "utils/app_colors.h"
#include "view/payroll/finance_reason_sheet.h"
#include "widget/app_dialog.h"
#include "widget/month_picker_dialog.h"
#include "widget/row_chooser.h"
#include "widget/time_picker_dialog.h"

#include "platform/calendar_dialog.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPoint>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Takes its arguments by value because it runs detached: the coroutine keeps its own copies after
// showNotice has returned.
QCoro::Task<> showNoticeDialog(QString title, QString message, QList<AppDialogAction> actions)
{
    co_await showAppDialog(AppDialogKind::warning, std::move(message), std::move(title), std::move(actions));
}

AppDialogKind shownKind(CommonPrompts::DialogKind kind)
{
    switch (kind) {
    case CommonPrompts::DialogKind::warning:
        return AppDialogKind::warning;
    case CommonPrompts::DialogKind::success:
        return AppDialogKind::success;
    case CommonPrompts::DialogKind::danger:
        return AppDialogKind::danger;
    case CommonPrompts::DialogKind::info:
        // info leaves the switch and shares the return below with a value outside the enum.
        break;
    }
    return AppDialogKind::info;
}

} // namespace

CommonViewPrompts::~CommonViewPrompts() = default;

// The instance is created at the first call and shared from then on. The class adds no fields, so
// what a question needs lives in its own coroutine.
CommonViewPrompts &CommonViewPrompts::instance()
{
    static CommonViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<CommonPrompts::MonthChoice>> CommonViewPrompts::pickMonth(
    int year, int month, int organisationYear)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *dialog = new MonthPickerDialog(year, month, organisationYear);
    // The dialog is also the context object, so the handler goes away with it. The navigator is
    // fetched again because the current one may have changed by the time the signal fires.
    QObject::connect(dialog, &MonthPickerDialog::confirmed, dialog, [dialog](int chosenYear, int chosenMonth) {
        // Year and month travel as the x and y of a QPoint: 2025 and 3 become (2025, 3) and are
        // unpacked in the same order below.
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(dialog, QVariant::fromValue(QPoint(chosenYear, chosenMonth)));
    });
    // Cancelling passes no value, so the type check below fails and the caller gets nullopt.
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

QCoro::Task<std::optional<int>> CommonViewPrompts::chooseRow(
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
    // The type is tested, not the number: row 0 is a valid choice, and toInt would also give 0 for
    // an invalid answer.
    if (answer.metaType() != QMetaType::fromType<int>())
        co_return std::nullopt;
    co_return answer.toInt();
}

QCoro::Task<std::optional<QTime>> CommonViewPrompts::pickTime(QTime initial)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    // This show call already yields an optional time, so no signals or QVariant are handled here.
    co_return co_await TimePickerDialog::show(*navigator, initial, AppColors::primary());
}

QCoro::Task<std::optional<QString>> CommonViewPrompts::pickFromSheet(QString title, QStringList choices)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    auto *sheet = new FinanceReasonSheet(title, choices);
    // Only a choice is wired here; a sheet closed without one brings no string and ends as
    // nullopt.
    QObject::connect(sheet, &FinanceReasonSheet::chosen, sheet, [sheet](const QString &choice) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet, choice);
    });
    const QVariant answer = co_await navigator->showBottomSheet(sheet);
    // A chosen string counts as an answer even when it is empty, since only the type is tested.
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

QCoro::Task<bool> CommonViewPrompts::confirmDeletion(
    QString title, QString question, QString cancelLabel, QString confirmLabel)
{
    // Captures nothing, so the copies held by the button actions do not depend on this coroutine's
    // frame.
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {confirmLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::danger, question, title, std::move(actions));
    // Needs a bool that is true, so a dialog closed without an answer counts as a refusal.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

// The dialog's result is dropped: the caller learns only that it has closed.
QCoro::Task<> CommonViewPrompts::showDialog(DialogKind kind, QString message, QString title)
{
    (void)co_await showAppDialog(shownKind(kind), std::move(message), std::move(title));
}

QCoro::Task<bool> CommonViewPrompts::confirmInDialog(
    QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {std::move(cancelLabel), [close] { close(false); }, false, std::nullopt});
    // confirmKind applies to this button alone; the dialog itself stays a warning.
    actions.append(AppDialogAction {std::move(confirmLabel), [close] { close(true); }, true, shownKind(confirmKind)});
    const QVariant answer
        = co_await showAppDialog(AppDialogKind::warning, std::move(question), QString(), std::move(actions));
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<std::optional<QDate>> CommonViewPrompts::pickDate(QDate initial, QDate first, QDate last)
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

void CommonViewPrompts::showNotice(const QString &title, const QString &message, const QString &closeLabel)
{
    // Without a navigator the notice is dropped and no task is started.
    if (!platform::Navigator::current())
        return;
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {closeLabel,
        [] {
            if (auto *navigator = platform::Navigator::current())
                navigator->pop();
        },
        true, std::nullopt});
    // The call does not wait for the dialog to close. The arguments are copied into the task, so
    // the caller's strings need not outlive this call.
    platform::detach(nullptr, showNoticeDialog(title, message, std::move(actions)));
}

} // namespace corvantile
