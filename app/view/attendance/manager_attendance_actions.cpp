/*
 * Gives a manager the menu of a single employee day, from the table cell to the confirmed choice.
 * The cell is an empty placeholder, a progress ring or a button; the button opens a menu of the
 * actions the context allows, and a chosen action runs as a detached coroutine. That coroutine
 * awaits a dialog and then calls the add or cancel callback with the record type, so nothing is
 * stored here. The tasks can outlive the menu, the button and the dialog card, which is why
 * contexts and callbacks are copied and widgets are held by guarded pointers.
 */
#include "view/attendance/manager_attendance_actions.h"

#include "controller/common_prompts.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_colors.h"
#include "widget/app_dialog.h"
#include "widget/asset_picture.h"
#include "widget/icon_label.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR ManagerAttendanceActions

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

enum class MenuAction { addIn, cancelIn, addOut, cancelOut };

QString menuText(MenuAction action)
{
    switch (action) {
    case MenuAction::addIn:
        //: A text of the manager attendance actions.
        return QCoreApplication::translate("ManagerAttendanceActions", "إضافة حضور");
    case MenuAction::cancelIn:
        //: A text of the manager attendance actions.
        return QCoreApplication::translate("ManagerAttendanceActions", "إلغاء حضور");
    case MenuAction::addOut:
        //: A text of the manager attendance actions.
        return QCoreApplication::translate("ManagerAttendanceActions", "إضافة انصراف");
    // Leaves the switch for the return below, so that the function ends in a return whatever the
    // value.
    case MenuAction::cancelOut:
        break;
    }
    //: A text of the manager attendance actions.
    return QCoreApplication::translate("ManagerAttendanceActions", "إلغاء انصراف");
}

// The parameters are taken by value because the coroutine is suspended while a dialog is open. By
// then the menu whose handler started it may be gone, and references into it would dangle.
QCoro::Task<> runAction(
    MenuAction action, ManagerDayAttendanceContext context, ManagerAddCallback onAdd, ManagerCancelCallback onCancel)
{
    const bool checkIn = action == MenuAction::addIn || action == MenuAction::cancelIn;
    // Four menu actions come down to two record types; whether to add or cancel is told by which
    // callback is called.
    const QString type = checkIn ? u"check_in"_s : u"check_out"_s;
    if (action == MenuAction::addIn || action == MenuAction::addOut) {
        // Adding a check-in proposes the start of work and adding a check-out its end, so the
        // usual case needs no time picking.
        const QString proposed = checkIn ? context.workStart : context.workEnd;
        const std::optional<QString> time
            = co_await showManagerAddRecordDialog(menuText(action), context.employeeName, proposed);
        // No time means the dialog ended without a confirmation, and nothing is reported. The
        // callback is tested too, since it may be empty.
        if (time && onAdd)
            onAdd(type, *time);
        co_return;
    }
    // The dialog is awaited first, so the question appears even when there is no callback to
    // receive the answer.
    if (co_await showManagerCancelRecordDialog(menuText(action), context.employeeName) && onCancel)
        onCancel(type);
}

void openMenu(QToolButton *button, const ManagerDayAttendanceContext &context, const ManagerAddCallback &onAdd,
    const ManagerCancelCallback &onCancel)
{
    // This order is the order in the menu. An action that is not allowed is left out further down
    // instead of being shown disabled.
    const QList<std::pair<MenuAction, bool>> entries {{MenuAction::addIn, context.canAddCheckIn()},
        {MenuAction::cancelIn, context.canCancelCheckIn()}, {MenuAction::addOut, context.canAddCheckOut()},
        {MenuAction::cancelOut, context.canCancelCheckOut()}};
    auto *menu = new QMenu(button->window());
    menu->setObjectName(u"managerAttendanceMenu"_s);
    // popup returns at once, so the menu has to live on the heap and delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setStyleSheet(u"QMenu { background: white; border: 1px solid %1; border-radius: 14px;"
                        u" padding: 6px 0; } QMenu::item { min-height: 48px; padding: 0 18px;"
                        u" color: %2; } QMenu::item:selected { background: %3; }"_s.arg(AppColors::border().name(),
                            AppColors::titleText().name(), AppColors::subtleBorder().name()));
    for (const auto &[action, allowed] : entries) {
        if (!allowed)
            continue;
        const bool add = action == MenuAction::addIn || action == MenuAction::addOut;
        const QPixmap mark = assetIcon(add ? u"add_circle"_s : u"remove_circle"_s,
            add ? AppColors::primary() : AppColors::errorText(), 20, menu->devicePixelRatioF());
        QAction *item = menu->addAction(QIcon(mark), menuText(action));
        item->setObjectName(menuText(action));
        item->setData(int(action));
        // A plain copy of the structured binding, which the handler can capture by value.
        const MenuAction chosen = action;
        // The handler keeps its own copies, because the references passed to openMenu end with
        // that call. The task is detached without an owner, as the menu deletes itself on closing
        // while the dialog is still waiting for an answer.
        QObject::connect(item, &QAction::triggered, menu, [context, onAdd, onCancel, chosen] {
            platform::detach(nullptr, runAction(chosen, context, onAdd, onCancel));
        });
    }
    // A menu that was never shown is never closed either, so WA_DeleteOnClose would not remove it
    // and it has to be deleted here.
    if (menu->isEmpty()) {
        menu->deleteLater();
        return;
    }
    // Under the button, its right edge on the button's right edge (right to left); without a laid-out button,
    // near the window's top right.
    QPoint anchor;
    // The fallback is measured from the window: at a width of 400 the menu opens at x 376, y 200.
    if (button->isVisible() && !button->geometry().isEmpty())
        anchor = button->mapToGlobal(QPoint(button->width(), button->height()));
    else
        anchor = button->window()->mapToGlobal(QPoint(button->window()->width() - 24, 200));
    menu->popup(anchor);
}

} // namespace

// The checks run from the strongest state down: no possible action, then a running one, then the
// button. The three results have the same side length, so a cell does not change size when its day
// becomes busy.
QWidget *managerAttendanceDayMenuButton(const std::optional<QString> &busyKey,
    const ManagerDayAttendanceContext &context, const ManagerAddCallback &onAdd, const ManagerCancelCallback &onCancel,
    QWidget *parent)
{
    const int side = platform::px(36);
    if (!context.hasAnyMenuAction()) {
        auto *empty = new QWidget(parent);
        empty->setObjectName(u"managerMenuEmpty"_s);
        empty->setFixedSize(side, side);
        return empty;
    }
    // The key is compared by its beginning, so whatever follows the day does not matter: a key
    // starting with 2025-03-04 puts the ring in the cell whose dayYmd is 2025-03-04, and other
    // days keep their buttons.
    if (busyKey && busyKey->startsWith(context.dayYmd)) {
        auto *cell = new QWidget(parent);
        cell->setObjectName(u"managerMenuBusy"_s);
        cell->setFixedSize(side, side);
        auto *ring = new platform::ProgressRing(cell);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        const int inset = platform::px(8);
        // At scale 1 the inset of 8 leaves a ring of 36 - 16 = 20, centred by hand because the
        // cell has no layout.
        ring->setGeometry(inset, inset, side - 2 * inset, side - 2 * inset);
        return cell;
    }
    auto *button = new QToolButton(parent);
    button->setObjectName(u"managerMenuButton"_s);
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::grayStrong(), 20, button->devicePixelRatioF())));
    //: A tooltip of the manager attendance actions.
    button->setToolTip(QCoreApplication::translate("ManagerAttendanceActions", "إجراءات"));
    button->setAccessibleName(button->toolTip());
    kit::makeIconButton(button, {AppColors::subtleBorder(), QColor(), platform::pxRadius(10), 0});
    // With the button as context the connection ends together with it, so the captured raw pointer
    // is valid whenever the handler runs.
    QObject::connect(button, &QToolButton::clicked, button,
        [button, context, onAdd, onCancel] { openMenu(button, context, onAdd, onCancel); });
    return button;
}

// Returns the chosen time as text, or nothing when the dialog ends without a confirmation. The
// parameters are values because the coroutine stays suspended while the card is open.
QCoro::Task<std::optional<QString>> showManagerAddRecordDialog(
    QString title, QString employeeName, QString proposedHhmm)
{
    // Asked before the card is built, so that an early return leaves no widget behind. The caller
    // sees the same result as for a cancelled dialog.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    // The field, the confirm button and a running time picker share this one value, and the last
    // holder frees it. A proposal that does not parse starts at 9:00.
    auto selected = std::make_shared<QTime>(timeOfDayFromHhmm(proposedHhmm).value_or(QTime(9, 0)));

    auto *card = new QWidget;
    card->setObjectName(u"managerAddDialog"_s);
    card->setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), platform::px(20), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(22, 20, 22, 20);
    column->setSpacing(12);
    auto *titleLabel = new QLabel(title, card);
    titleLabel->setObjectName(u"managerAddTitle"_s);
    kit::setTextColour(titleLabel, AppColors::titleText());
    kit::setTextFont(titleLabel, platform::pxFont(18), QFont::ExtraBold);
    auto *message = new QLabel(
        QCoreApplication::translate("ManagerAttendanceActions", "تأكيد إضافة سجل لـ %1").arg(employeeName), card);
    message->setObjectName(u"managerAddMessage"_s);
    kit::setTextColour(message, AppColors::bodyText());
    kit::setTextFont(message, platform::pxFont(14));
    message->setWordWrap(true);
    column->addWidget(titleLabel);
    column->addWidget(message);

    auto *field = new QPushButton(card);
    field->setObjectName(u"managerAddTimeField"_s);
    kit::makeOutlined(field, {AppColors::pageBackground(), QColor(), platform::px(14), 0});
    field->setCursor(Qt::PointingHandCursor);
    // A push button takes its size hint from its own text and icon, not from a layout placed
    // inside it, so the height for the two lines is set by hand.
    field->setMinimumHeight(68);
    auto *fieldRow = new QHBoxLayout(field);
    fieldRow->setContentsMargins(14, 8, 14, 8);
    QLabel *clock = iconLabel(u"clock"_s, AppColors::primary(), 20, field);
    auto *texts = new QVBoxLayout;
    //: A label of the manager attendance actions.
    auto *caption = new QLabel(QCoreApplication::translate("ManagerAttendanceActions", "وقت التسجيل"), field);
    caption->setObjectName(u"managerAddTimeCaption"_s);
    kit::setTextColour(caption, AppColors::bodyText());
    kit::setTextFont(caption, platform::pxFont(12));
    auto *time = new QLabel(hhmmFromTimeOfDay(*selected), field);
    time->setObjectName(u"managerAddTime"_s);
    kit::setTextColour(time, AppColors::titleText());
    kit::setTextFont(time, platform::pxFont(20), QFont::ExtraBold);
    texts->addWidget(caption);
    texts->addWidget(time);
    QLabel *edit = iconLabel(u"edit"_s, AppColors::bodyText(), 18, field);
    fieldRow->addWidget(clock);
    fieldRow->addLayout(texts, 1);
    fieldRow->addWidget(edit);
    column->addWidget(field);

    auto *buttons = new QHBoxLayout;
    //: A button of the manager attendance actions.
    auto *confirm = new QPushButton(QCoreApplication::translate("ManagerAttendanceActions", "إضافة"), card);
    confirm->setObjectName(u"managerAddConfirm"_s);
    //: A button of the manager attendance actions.
    auto *cancel = new QPushButton(QCoreApplication::translate("ManagerAttendanceActions", "إلغاء"), card);
    cancel->setObjectName(u"managerAddCancel"_s);
    kit::makeFilled(confirm, AppColors::primary(), platform::px(12));
    kit::makeOutlined(cancel, {AppColors::surface(), AppColors::border(), platform::px(12), 1}, AppColors::titleText());
    // The equal stretch gives the two buttons the same width, whatever the length of their texts.
    for (QPushButton *button : {confirm, cancel}) {
        kit::setPadding(button, QSize(platform::px(10), platform::px(10)));
        kit::setTextFont(button, 0, QFont::Bold);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);

    // Guards for the handlers: if the navigator or the card is already gone when a click arrives,
    // the click does nothing.
    QPointer<platform::Navigator> target(navigator);
    QPointer<QWidget> shown(card);
    QObject::connect(field, &QPushButton::clicked, card, [selected, time] {
        QPointer<QLabel> label(time);
        // The lambda captures nothing and takes its data as parameters. Captures would live in the
        // temporary closure, which is destroyed while the coroutine still waits, whereas
        // parameters are kept in the coroutine's own frame.
        platform::detach(nullptr, [](std::shared_ptr<QTime> chosen, QPointer<QLabel> into) -> QCoro::Task<> {
            const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(*chosen);
            // If the card was closed while the picker was open, the label is null and the picked
            // time is dropped. Otherwise the shared value and the label change together, so
            // confirm returns what the field shows.
            if (picked && into) {
                *chosen = *picked;
                into->setText(hhmmFromTimeOfDay(*picked));
            }
        }(selected, label));
    });
    // Closes this card by name instead of whatever lies on top, and sends the time along as the
    // result. The time is read at the click, so the latest pick counts.
    QObject::connect(confirm, &QPushButton::clicked, card, [target, shown, selected] {
        if (target && shown)
            target->closeOverlay(shown.data(), hhmmFromTimeOfDay(*selected));
    });
    // Closes without a result, which the type check after the wait turns into no time.
    QObject::connect(cancel, &QPushButton::clicked, card, [target, shown] {
        if (target && shown)
            target->closeOverlay(shown.data());
    });
    const QVariant answer = co_await navigator->showDialog(card);
    // Confirm is the handler that passes a string, so the type alone tells a confirmation from
    // another ending.
    if (answer.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer.toString();
}

// Asks whether the day's record should be cancelled and returns true only for the confirming
// button.
QCoro::Task<bool> showManagerCancelRecordDialog(QString title, QString employeeName)
{
    // The navigator is looked up at the click, not when the dialog opens, and the answer travels
    // as the result of the pop.
    const auto close = [](bool result) {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    //: A text of the manager attendance actions.
    actions.append(AppDialogAction {QCoreApplication::translate("ManagerAttendanceActions", "تأكيد الإلغاء"),
        [close] { close(true); }, true, AppDialogKind::danger});
    //: A text of the manager attendance actions.
    actions.append(AppDialogAction {QCoreApplication::translate("ManagerAttendanceActions", "إلغاء"),
        [close] { close(false); }, false, std::nullopt});
    const QString message
        = QCoreApplication::translate("ManagerAttendanceActions", "هل تريد إلغاء سجل %1 لهذا اليوم؟").arg(employeeName);
    const QVariant answer = co_await showAppDialog(AppDialogKind::warning, message, title, std::move(actions));
    // The type is checked before the value, because toBool also accepts other types: a non-empty
    // text such as "abc" would count as true. An ending without a bool is taken as no, and the
    // record stays.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace corvantile
