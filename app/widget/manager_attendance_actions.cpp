/*
 * Gives one attendance day a menu button, and turns a chosen entry into a dialog and then a
 * callback. The button opens a menu of the actions the day's context allows; an entry starts
 * runAction(), which waits for the add or cancel dialog and calls onAdd or onCancel only after a
 * confirmed answer. Nothing is stored here: the record type and the time go out through the
 * callbacks, and a busy day is told from the key the caller passes in. As dialogs outlive the
 * click that opened them, context and callbacks are passed along by value.
 */
#include "widget/manager_attendance_actions.h"

#include "controller/prompts.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_colors.h"
#include "widget/app_dialog.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

namespace {

enum class MenuAction { addIn, cancelIn, addOut, cancelOut };

// The text serves as menu entry, as the entry's object name and as dialog title, so a change here
// reaches all three. The last case leaves the switch for the final return, which gives every path
// a value.
QString menuText(MenuAction action)
{
    switch (action) {
    case MenuAction::addIn:
        return QStringLiteral("إضافة حضور");
    case MenuAction::cancelIn:
        return QStringLiteral("إلغاء حضور");
    case MenuAction::addOut:
        return QStringLiteral("إضافة انصراف");
    case MenuAction::cancelOut:
        break;
    }
    return QStringLiteral("إلغاء انصراف");
}

// The parameters are taken by value because the coroutine is suspended while its dialog is open,
// and references to the menu's copies could dangle by then.
QCoro::Task<> runAction(
    MenuAction action, ManagerDayAttendanceContext context, ManagerAddCallback onAdd, ManagerCancelCallback onCancel)
{
    const bool checkIn = action == MenuAction::addIn || action == MenuAction::cancelIn;
    const QString type = checkIn ? QStringLiteral("check_in") : QStringLiteral("check_out");
    if (action == MenuAction::addIn || action == MenuAction::addOut) {
        // The dialog starts from the day's scheduled start for a check-in and from its end for a
        // check-out.
        const QString proposed = checkIn ? context.workStart : context.workEnd;
        const std::optional<QString> time
            = co_await showManagerAddRecordDialog(menuText(action), context.employeeName, proposed);
        // No time means the dialog was given up, and then no callback runs.
        if (time && onAdd)
            onAdd(type, *time);
        co_return;
    }
    if (co_await showManagerCancelRecordDialog(menuText(action), context.employeeName) && onCancel)
        onCancel(type);
}

// Builds a new menu at each click, so the entries follow the context the button was made with. The
// order of the list is the order on screen.
void openMenu(QToolButton *button, const ManagerDayAttendanceContext &context, const ManagerAddCallback &onAdd,
    const ManagerCancelCallback &onCancel)
{
    const QList<std::pair<MenuAction, bool>> entries {{MenuAction::addIn, context.canAddCheckIn()},
        {MenuAction::cancelIn, context.canCancelCheckIn()}, {MenuAction::addOut, context.canAddCheckOut()},
        {MenuAction::cancelOut, context.canCancelCheckOut()}};
    // The window is the parent, not the button, so a rebuild of the row that deletes the button
    // does not take the open menu with it.
    auto *menu = new QMenu(button->window());
    menu->setObjectName(QStringLiteral("managerAttendanceMenu"));
    // Each opening makes its own menu; without this the closed ones would pile up on the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: white; border: 1px solid %1; border-radius: 14px;"
                       " padding: 6px 0; } QMenu::item { min-height: 48px; padding: 0 18px;"
                       " color: %2; } QMenu::item:selected { background: %3; }")
            .arg(AppColors::border().name(), AppColors::titleText().name(), AppColors::subtleBorder().name()));
    for (const auto &[action, allowed] : entries) {
        if (!allowed)
            continue;
        const bool add = action == MenuAction::addIn || action == MenuAction::addOut;
        QAction *item = menu->addAction((add ? QStringLiteral("⊕  ") : QStringLiteral("⊖  ")) + menuText(action));
        item->setObjectName(menuText(action));
        item->setData(int(action));
        const MenuAction chosen = action;
        // The lambda keeps copies, since the references passed to openMenu() are no longer
        // guaranteed once it has returned and the menu is still open.
        QObject::connect(item, &QAction::triggered, menu, [context, onAdd, onCancel, chosen] {
            platform::detach(nullptr, runAction(chosen, context, onAdd, onCancel));
        });
    }
    // A menu that is never shown is never closed either, so delete-on-close would not remove it.
    if (menu->isEmpty()) {
        menu->deleteLater();
        return;
    }
    // Under the button, its right edge on the button's right edge (right to left); without a laid-out button,
    // near the window's top right.
    QPoint anchor;
    if (button->isVisible() && !button->geometry().isEmpty())
        anchor = button->mapToGlobal(QPoint(button->width(), button->height()));
    else
        anchor = button->window()->mapToGlobal(QPoint(button->window()->width() - 24, 200));
    menu->popup(anchor);
}

} // namespace

// Returns a blank cell, a busy ring or the button, all of the same fixed size, so the column keeps
// its width whichever it gets. The blank is tested first: a day without any action shows no ring
// even when the busy key matches.
QWidget *managerAttendanceDayMenuButton(const std::optional<QString> &busyKey,
    const ManagerDayAttendanceContext &context, const ManagerAddCallback &onAdd, const ManagerCancelCallback &onCancel,
    QWidget *parent)
{
    const int side = platform::px(36);
    if (!context.hasAnyMenuAction()) {
        auto *empty = new QWidget(parent);
        empty->setObjectName(QStringLiteral("managerMenuEmpty"));
        empty->setFixedSize(side, side);
        return empty;
    }
    // Matches on the start of the key, so whatever follows the day in it does not matter here.
    if (busyKey && busyKey->startsWith(context.dayYmd)) {
        auto *cell = new QWidget(parent);
        cell->setObjectName(QStringLiteral("managerMenuBusy"));
        cell->setFixedSize(side, side);
        auto *ring = new platform::ProgressRing(cell);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        // The same inset on both sides centres the ring: with px() returning its input, 36 - 2 * 8
        // leaves a ring of 20.
        const int inset = platform::px(8);
        ring->setGeometry(inset, inset, side - 2 * inset, side - 2 * inset);
        return cell;
    }
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("managerMenuButton"));
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(QStringLiteral("⋮"));
    // arg() fills the lowest marker number first, not the first in the text, so the radius goes to
    // %1 although %2 stands before it.
    button->setStyleSheet(QStringLiteral("QToolButton { background: %2; border: none; border-radius: %1px;"
                                         " color: #475467; font-size: 18px; font-weight: 800; }")
                              .arg(platform::pxRadius(10))
                              .arg(AppColors::subtleBorder().name()));
    // The button is the context of the connection, so the captured pointer cannot be used after
    // the button is gone.
    QObject::connect(button, &QToolButton::clicked, button,
        [button, context, onAdd, onCancel] { openMenu(button, context, onAdd, onCancel); });
    return button;
}

// Ends with the confirmed time as text, or with nullopt when there is no navigator or the dialog
// closes without a confirmation.
QCoro::Task<std::optional<QString>> showManagerAddRecordDialog(
    QString title, QString employeeName, QString proposedHhmm)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    // Shared between the dialog and the time picker's coroutine, which may still be waiting when
    // the card is gone. A proposed time that cannot be read falls back to 9:00.
    auto selected = std::make_shared<QTime>(timeOfDayFromHhmm(proposedHhmm).value_or(QTime(9, 0)));

    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("managerAddDialog"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setLayoutDirection(Qt::RightToLeft);
    // The rules select by object name, so renaming a widget below drops its styling. The first
    // arg() fills %1 and the second call fills %2 to %6 in order; a marker used several times,
    // such as %3, is replaced everywhere.
    card->setStyleSheet(
        QStringLiteral(
            "#managerAddDialog { background: white; border: 1px solid %2; border-radius: 20px; }"
            "#managerAddTitle { color: %3; font-size: 18px; font-weight: 800; }"
            "#managerAddMessage { color: %4; font-size: 14px; }"
            "#managerAddTimeField { background: %5; border: none; border-radius: 14px; text-align: right; }"
            "#managerAddTimeCaption { color: %4; font-size: 12px; }"
            "#managerAddTime { color: %3; font-size: 20px; font-weight: 800; }"
            "#managerAddConfirm { background: %1; color: white; border: none; border-radius: 12px; padding: 10px;"
            " font-weight: 700; }"
            "#managerAddCancel { background: white; color: %3; border: 1px solid %6; border-radius: 12px;"
            " padding: 10px; font-weight: 700; }")
            .arg(AppColors::primary().name())
            .arg(AppColors::cardBorder().name(), AppColors::titleText().name(), AppColors::bodyText().name(),
                AppColors::pageBackground().name(), AppColors::border().name()));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(22, 20, 22, 20);
    column->setSpacing(12);
    auto *titleLabel = new QLabel(title, card);
    titleLabel->setObjectName(QStringLiteral("managerAddTitle"));
    auto *message = new QLabel(QStringLiteral("تأكيد إضافة سجل لـ ") + employeeName, card);
    message->setObjectName(QStringLiteral("managerAddMessage"));
    message->setWordWrap(true);
    column->addWidget(titleLabel);
    column->addWidget(message);

    // A button with its own layout: the labels inside ignore presses, which then reach the button,
    // so the whole field opens the picker.
    auto *field = new QPushButton(card);
    field->setObjectName(QStringLiteral("managerAddTimeField"));
    field->setCursor(Qt::PointingHandCursor);
    // A push button takes its size hint from its own text and icon, and this one has neither, so
    // the height its labels need is set here.
    field->setMinimumHeight(68);
    auto *fieldRow = new QHBoxLayout(field);
    fieldRow->setContentsMargins(14, 8, 14, 8);
    auto *clock = new QLabel(QStringLiteral("◷"), field);
    clock->setStyleSheet(QStringLiteral("color: %1; font-size: 20px;").arg(AppColors::primary().name()));
    auto *texts = new QVBoxLayout;
    auto *caption = new QLabel(QStringLiteral("وقت التسجيل"), field);
    caption->setObjectName(QStringLiteral("managerAddTimeCaption"));
    auto *time = new QLabel(hhmmFromTimeOfDay(*selected), field);
    time->setObjectName(QStringLiteral("managerAddTime"));
    texts->addWidget(caption);
    texts->addWidget(time);
    auto *edit = new QLabel(QStringLiteral("✎"), field);
    edit->setStyleSheet(QStringLiteral("color: %1; font-size: 18px;").arg(AppColors::bodyText().name()));
    fieldRow->addWidget(clock);
    fieldRow->addLayout(texts, 1);
    fieldRow->addWidget(edit);
    column->addWidget(field);

    auto *buttons = new QHBoxLayout;
    auto *confirm = new QPushButton(QStringLiteral("إضافة"), card);
    confirm->setObjectName(QStringLiteral("managerAddConfirm"));
    auto *cancel = new QPushButton(QStringLiteral("إلغاء"), card);
    cancel->setObjectName(QStringLiteral("managerAddCancel"));
    for (QPushButton *button : {confirm, cancel}) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);

    // Guarded pointers, because the navigator or the card may be destroyed before a click handler
    // uses them.
    QPointer<platform::Navigator> target(navigator);
    QPointer<QWidget> shown(card);
    QObject::connect(field, &QPushButton::clicked, card, [selected, time] {
        QPointer<QLabel> label(time);
        // This coroutine captures nothing and takes parameters instead: the lambda object is gone
        // at the end of the statement, while parameters are copied into the coroutine's frame and
        // last until it ends.
        platform::detach(nullptr, [](std::shared_ptr<QTime> chosen, QPointer<QLabel> into) -> QCoro::Task<> {
            const std::optional<QTime> picked = co_await Prompts::current().pickTime(*chosen);
            // Both a dismissed picker and a card closed in the meantime leave the chosen time as
            // it was.
            if (picked && into) {
                *chosen = *picked;
                into->setText(hhmmFromTimeOfDay(*picked));
            }
        }(selected, label));
    });
    // Reads the time at the click, so it hands over the latest pick, or the proposed time when the
    // field was never touched.
    QObject::connect(confirm, &QPushButton::clicked, card, [target, shown, selected] {
        if (target && shown)
            target->closeOverlay(shown.data(), hhmmFromTimeOfDay(*selected));
    });
    QObject::connect(cancel, &QPushButton::clicked, card, [target, shown] {
        if (target && shown)
            target->closeOverlay(shown.data());
    });
    // Suspends until the card is closed; the value given to closeOverlay() arrives as the answer.
    const QVariant answer = co_await navigator->showDialog(card);
    // Only the confirm button closes with a string. Cancelling gives no value, which ends here as
    // nullopt.
    if (answer.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer.toString();
}

// True only after the danger action was pressed; no record is changed here, that is left to the
// caller's callback.
QCoro::Task<bool> showManagerCancelRecordDialog(QString title, QString employeeName)
{
    // Captures nothing and looks up the navigator at the click, so the copies in the two actions
    // hold no pointer that could go stale.
    const auto close = [](bool result) {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    // The word for cancelling has two senses here: this action confirms cancelling the record, the
    // next one backs out of the dialog.
    actions.append(
        AppDialogAction {QStringLiteral("تأكيد الإلغاء"), [close] { close(true); }, true, AppDialogKind::danger});
    actions.append(AppDialogAction {QStringLiteral("إلغاء"), [close] { close(false); }, false, std::nullopt});
    const QString message = QStringLiteral("هل تريد إلغاء سجل ") + employeeName + QStringLiteral(" لهذا اليوم؟");
    const QVariant answer = co_await showAppDialog(AppDialogKind::warning, message, title, std::move(actions));
    // The type is tested first because toBool() also converts other values, such as a non-empty
    // string, to true; an answer that is no bool counts as a refusal.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace corvantile
