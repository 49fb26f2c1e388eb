/*
 * Lets a manager view, edit or cancel one granted leave period through a chain of overlays. The
 * action sheet comes first and only reports the chosen button; showLeavePeriodAdminSheet() waits
 * for it to close and then opens the detail sheet, the edit sheet or the cancel question. The
 * sheets emit signals, and the coroutines that opened them close the overlay with a value that
 * becomes the awaited answer. Editing works on a controller owned by the edit sheet, whereas
 * cancelling calls a static function with the row. The caller's onChanged runs only after an edit
 * or a cancellation reports a change.
 */
#include "view/leaves/leave_period_admin_sheet.h"

#include "controller/leaves/leave_period_edit_controller.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_log_ui.h"
#include "view/leaves/leave_sheet_parts.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

const QColor kDanger = AppColors::error();

QString cancelLeaveLabel()
{
    //: A text of the leave period admin sheet.
    return LeavePeriodEditSheet::tr("إلغاء الإجازة");
}

QString cancelLabel()
{
    //: A text of the leave period admin sheet.
    return LeavePeriodEditSheet::tr("إلغاء");
}

QWidget *handle(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setFixedSize(px(44), px(5));
    kit::paintCard(bar, {AppColors::border(), QColor(), px(3), 0});
    return bar;
}

// The icon is white when fill is a valid colour and takes the primary colour otherwise; callers
// pass QColor() to get the second look.
QPushButton *iconButton(
    const QString &text, const QString &name, const QString &icon, const QColor &fill, QWidget *parent)
{
    QPushButton *button = leave_sheet::button(text, name, fill, parent);
    button->setIcon(QIcon(assetIcon(icon, fill.isValid() ? Qt::white : AppColors::primary(), px(18), 2.0)));
    return button;
}

QPushButton *textButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setFont(appFontFor(text, platform::pxFont(14), QFont::Bold));
    kit::makeTextButton(button, AppColors::secondaryText(), {px(6), px(6)});
    return button;
}

// The question before a cancellation; true only for the red button.
QCoro::Task<bool> confirmCancel(platform::Navigator &navigator, QString employeeName)
{
    auto *dialog = new QWidget;
    QVBoxLayout *column = leave_sheet::card(dialog, u"leaveCancelConfirm"_s);
    // The column's parent widget is the card itself, so the labels and buttons are created as
    // children of the card and not of the outer dialog.
    QWidget *card = column->parentWidget();
    column->addWidget(leave_sheet::label(cancelLeaveLabel(), 17, QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(
        LeavePeriodEditSheet::tr("هل تريد إلغاء إجازة %1؟ ستُزال من التقويم والحضور.").arg(employeeName), 14,
        QFont::Normal, AppColors::secondaryText(), card));
    auto *buttons = new QHBoxLayout;
    QPushButton *no = textButton(cancelLabel(), u"leaveCancelConfirmNo"_s, card);
    QPushButton *yes = leave_sheet::button(cancelLeaveLabel(), u"leaveCancelConfirmYes"_s, kDanger, card);
    buttons->addWidget(no);
    buttons->addStretch(1);
    buttons->addWidget(yes);
    column->addLayout(buttons);
    // The click handlers run while this coroutine is suspended, so they check that the navigator
    // still exists before using it.
    QPointer<platform::Navigator> nav(&navigator);
    QObject::connect(no, &QPushButton::clicked, dialog, [nav, dialog] {
        if (nav)
            nav->closeOverlay(dialog, false);
    });
    QObject::connect(yes, &QPushButton::clicked, dialog, [nav, dialog] {
        if (nav)
            nav->closeOverlay(dialog, true);
    });
    const QVariant answer = co_await navigator.showDialog(dialog);
    // An answer without a value reads as false, so a dialog closed by anything but the two buttons
    // cancels nothing as long as it yields an empty QVariant.
    co_return answer.toBool();
}

// Opens the edit sheet for the period and completes with true when the sheet closed after a save.
// The row is taken by value because the sheet moves it into its controller.
QCoro::Task<bool> showEditSheet(platform::Navigator &navigator, EmployeeLeavePeriodRow row)
{
    auto *sheet = new LeavePeriodEditSheet(std::move(row));
    QPointer<platform::Navigator> nav(&navigator);
    QObject::connect(sheet, &LeavePeriodEditSheet::closeRequested, sheet, [nav, sheet](bool saved) {
        // Closing without a save passes an empty QVariant, which toBool() below turns into false.
        if (nav)
            nav->closeOverlay(sheet, saved ? QVariant(true) : QVariant());
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    co_return answer.toBool();
}

} // namespace

LeavePeriodActionSheet::LeavePeriodActionSheet(const EmployeeLeavePeriodRow &row, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = leave_sheet::card(this, u"leavePeriodActions"_s);
    QWidget *card = column->parentWidget();
    column->addWidget(handle(card), 0, Qt::AlignHCenter);
    //: A label of the leave period admin sheet.
    column->addWidget(leave_sheet::label(tr("تفاصيل الإجازة"), 17, QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(row.employeeName, 15, QFont::Bold, AppColors::primary(), card));
    // An hourly leave from 09:00 to 11:00 shows its kind, its start date and "09:00 – 11:00",
    // joined by middle dots. A daily leave that starts and ends on the same date shows its kind
    // and that one date.
    QLabel *period = leave_sheet::label(LeaveLogUi::kindLabel(row.leaveKind) + u" · "_s + LeaveLogUi::dateLine(row), 13,
        QFont::Normal, AppColors::secondaryText(), card);
    period->setObjectName(u"leavePeriodActionsLine"_s);
    column->addWidget(period);
    // paidLabel() may return none for the row's pay state, and then the line is left out instead
    // of being shown blank.
    if (const std::optional<QString> paid = LeaveDetailSheet::paidLabel(row.isPaid)) {
        QLabel *paidLine = leave_sheet::label(*paid, 13, QFont::DemiBold, AppColors::secondaryText(), card);
        paidLine->setObjectName(u"leavePeriodActionsPaid"_s);
        column->addWidget(paidLine);
    }
    //: A button of the leave period admin sheet.
    QPushButton *details = iconButton(tr("تفاصيل الإجازة"), u"leavePeriodDetails"_s, u"info"_s, QColor(), card);
    column->addWidget(details);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(px(10));
    //: A button of the leave period admin sheet.
    QPushButton *edit = iconButton(tr("تعديل"), u"leavePeriodEdit"_s, u"edit"_s, QColor(), card);
    QPushButton *cancel = iconButton(cancelLeaveLabel(), u"leavePeriodCancel"_s, u"close"_s, kDanger, card);
    pair->addWidget(edit, 1);
    pair->addWidget(cancel, 1);
    column->addLayout(pair);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    QPushButton *close = textButton(cancelLabel(), u"leavePeriodClose"_s, card);
    closeRow->addWidget(close);
    column->addLayout(closeRow);
    // The buttons only emit the choice. The sheet does not close itself; the handler in
    // showLeavePeriodAdminSheet() does that and passes the action on.
    connect(details, &QPushButton::clicked, this, [this] { Q_EMIT chosen(Action::details); });
    connect(edit, &QPushButton::clicked, this, [this] { Q_EMIT chosen(Action::edit); });
    connect(cancel, &QPushButton::clicked, this, [this] { Q_EMIT chosen(Action::cancel); });
    // Leaving without a choice has its own signal, so the overlay closes with no value and no
    // action has to stand for "nothing chosen".
    connect(close, &QPushButton::clicked, this, &LeavePeriodActionSheet::dismissed);
}

LeavePeriodActionSheet::~LeavePeriodActionSheet() = default;

// The controller takes over the row and is a child of the sheet, so it is destroyed with it.
// build() reads the employee and the editable values back from the controller.
LeavePeriodEditSheet::LeavePeriodEditSheet(EmployeeLeavePeriodRow row, QWidget *parent)
    : platform::View(parent)
    , _controller(new LeavePeriodEditController(std::move(row), this))
{
    setObjectName(u"leavePeriodEditSheet"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_TranslucentBackground);
    // A save closes the sheet through the controller's saved signal and not through the click, so
    // the sheet stays open until the controller emits it.
    connect(_controller, &LeavePeriodEditController::saved, this, [this] { Q_EMIT closeRequested(true); });
}

LeavePeriodEditSheet::~LeavePeriodEditSheet() = default;

// Builds a tappable row with a small label over the current value. The value label gets the row's
// name plus "Value", so "leaveEditStart" holds "leaveEditStartValue". The row shows the value as
// it is at the call; tap is expected to change it through the controller.
QWidget *LeavePeriodEditSheet::_tapRow(
    const QString &name, const QString &label, const QString &value, QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row, {AppColors::pageBackground(), QColor(), px(12), 0});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(8), px(12), px(8));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(leave_sheet::label(label, 12, QFont::Normal, AppColors::bodyText(), row));
    QLabel *shown = leave_sheet::label(value, 15, QFont::Bold, AppColors::appBarTitle(), row);
    shown->setObjectName(name + u"Value"_s);
    texts->addWidget(shown);
    line->addLayout(texts, 1);
    auto *chevron = new QLabel(row);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::bodyText(), px(18), devicePixelRatioF()));
    // The chevron lets mouse events through so that a tap on it counts as a tap on the row.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

// Builds the form from the controller's present state. Which rows appear depends on the kind: a
// daily leave has a start and an end date, an hourly one has a single date and two times. Edits go
// straight into the controller, so save() needs nothing handed over from the widgets.
void LeavePeriodEditSheet::build(QWidget *content)
{
    LeavePeriodEditController &c = *_controller;
    QVBoxLayout *column = leave_sheet::card(content, u"leavePeriodEdit"_s);
    QWidget *card = column->parentWidget();
    column->addWidget(handle(card), 0, Qt::AlignHCenter);
    //: A label of the leave period admin sheet.
    column->addWidget(leave_sheet::label(tr("تعديل الإجازة"), 17, QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(c.row().employeeName, 15, QFont::Bold, AppColors::primary(), card));
    // The handlers below hold this guarded pointer and do nothing once the controller is gone.
    QPointer<LeavePeriodEditController> controller(_controller);
    // Wraps a controller step into a click handler. The step is called anew at each click, and the
    // task it returns is handed to detach() because a signal handler cannot await it.
    const auto run = [controller](auto step) {
        return [controller, step] {
            if (controller)
                platform::detach(controller, step(*controller));
        };
    };
    //: The row of the leave's edit sheet with the date of an hourly leave.
    const QString dayLabel = tr("تاريخ الإجازة");
    //: The row of the leave's edit sheet with the first day of a daily leave.
    const QString fromLabel = tr("من تاريخ");
    // The same row serves both kinds: for an hourly leave it is the day of the leave, otherwise
    // the first day of a range, and only the label differs.
    column->addWidget(
        _tapRow(u"leaveEditStart"_s, c.isTimed() ? dayLabel : fromLabel, c.startDay.get().toString(Qt::ISODate), card,
            run([](LeavePeriodEditController &edit) { return edit.pickStartDate(); })));
    if (c.isDaily())
        //: A text of the leave period admin sheet.
        column->addWidget(_tapRow(u"leaveEditEnd"_s, tr("إلى تاريخ"), c.endDay.get().toString(Qt::ISODate), card,
            run([](LeavePeriodEditController &edit) { return edit.pickEndDate(); })));
    // One picker serves both ends of the hourly span: pickTime(true) is for the start and
    // pickTime(false) for the end.
    if (c.isTimed()) {
        //: A text of the leave period admin sheet.
        column->addWidget(_tapRow(u"leaveEditStartTime"_s, tr("وقت البداية"), hhmmFromTimeOfDay(c.startTime.get()),
            card, run([](LeavePeriodEditController &edit) { return edit.pickTime(true); })));
        //: A text of the leave period admin sheet.
        column->addWidget(_tapRow(u"leaveEditEndTime"_s, tr("وقت النهاية"), hhmmFromTimeOfDay(c.endTime.get()), card,
            run([](LeavePeriodEditController &edit) { return edit.pickTime(false); })));
    }
    auto *paidRow = new QHBoxLayout;
    //: A label of the leave period admin sheet.
    paidRow->addWidget(leave_sheet::label(tr("براتب"), 14, QFont::DemiBold, AppColors::appBarTitle(), card), 1);
    auto *paid = new ToggleSwitch(card);
    paid->setObjectName(u"leaveEditPaid"_s);
    //: A label of the leave period admin sheet.
    paid->setLabel(tr("براتب"));
    // Set before the signal is connected, so showing the initial state does not write back into
    // the controller.
    paid->setChecked(c.paid.get());
    connect(paid, &ToggleSwitch::toggled, _controller, [controller](bool on) {
        if (controller)
            controller->paid.set(on);
    });
    paidRow->addWidget(paid);
    column->addLayout(paidRow);
    const QString noteLabel = tr("ملاحظة على الإجازة");
    column->addWidget(leave_sheet::label(noteLabel, 12, QFont::Normal, AppColors::secondaryText(), card));
    // The text is given in the constructor, before textChanged is connected, so filling the field
    // does not count as an edit.
    auto *note = new QPlainTextEdit(c.note, card);
    note->setObjectName(u"leaveEditNote"_s);
    note->setPlaceholderText(noteLabel);
    note->setFont(appFontFor(noteLabel, platform::pxFont(14)));
    note->setLayoutDirection(Qt::RightToLeft);
    // Measured after setFont(), so the limits follow the font actually used. The field is between
    // two and four lines high plus a fixed allowance: with a line spacing of 20 and px(20) equal
    // to 20, that is 60 to 100.
    const int line = note->fontMetrics().lineSpacing();
    note->setMinimumHeight(2 * line + px(20));
    note->setMaximumHeight(4 * line + px(20));
    kit::makeTextArea(note, {AppColors::surface(), AppColors::border(), px(12)}, px(6));
    // Each change copies the whole text into the controller. The raw note pointer is valid here
    // because the signal comes from that very widget.
    connect(note, &QPlainTextEdit::textChanged, _controller, [controller, note] {
        if (controller)
            controller->note = note->toPlainText();
    });
    column->addWidget(note);
    // While a save is running the button is disabled and shows a ring instead of its text, which
    // keeps a second save from being started by a click.
    const bool busy = c.saving.get();
    //: A label of the leave period admin sheet.
    const QString saveLabel = tr("حفظ التعديل");
    QPushButton *save
        = leave_sheet::button(busy ? QString() : saveLabel, u"leaveEditSave"_s, AppColors::primary(), card);
    save->setEnabled(!busy);
    // Chosen from saveLabel and not from the button's text, which is empty while busy.
    save->setFont(appFontFor(saveLabel, platform::pxFont(15), QFont::Bold));
    if (busy)
        platform::ProgressRing::centreIn(save, Qt::white, 20);
    connect(save, &QPushButton::clicked, _controller, run([](LeavePeriodEditController &edit) { return edit.save(); }));
    column->addWidget(save);
    QPushButton *close = textButton(cancelLabel(), u"leaveEditCancel"_s, card);
    // Only asks to be closed, with false for "not saved". Nothing is written back, so the edits
    // end with the sheet's controller.
    connect(close, &QPushButton::clicked, this, [this] { Q_EMIT closeRequested(false); });
    column->addWidget(close, 0, Qt::AlignHCenter);
}

// Runs the whole flow for one period and completes when the last overlay and onChanged are done.
// The row and the callback are taken by value because they are used after several suspensions,
// when references from the caller could be dangling.
QCoro::Task<> showLeavePeriodAdminSheet(
    platform::Navigator &navigator, EmployeeLeavePeriodRow row, std::function<QCoro::Task<>()> onChanged)
{
    auto *sheet = new LeavePeriodActionSheet(row);
    // The navigator comes as a reference but may be destroyed during any wait, so after the first
    // co_await only this pointer is used.
    QPointer<platform::Navigator> nav(&navigator);
    QObject::connect(
        sheet, &LeavePeriodActionSheet::chosen, sheet, [nav, sheet](LeavePeriodActionSheet::Action action) {
            // The action travels as an int inside the QVariant and is cast back after the wait.
            if (nav)
                nav->closeOverlay(sheet, static_cast<int>(action));
        });
    QObject::connect(sheet, &LeavePeriodActionSheet::dismissed, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    // The validity test must come before toInt(), which gives 0 for an empty QVariant and would
    // let a dismissed sheet pass for an action.
    if (!nav || !answer.isValid())
        co_return;
    const auto action = static_cast<LeavePeriodActionSheet::Action>(answer.toInt());
    if (action == LeavePeriodActionSheet::Action::details) {
        // The detail sheet gets ready-made texts for the kind and the dates, and the other values
        // straight from the row. Viewing changes nothing, so this branch returns without calling
        // onChanged.
        LeaveDetailViewData data {row.employeeName, row.jobTitle, LeaveLogUi::kindLabel(row.leaveKind),
            LeaveLogUi::dateLine(row), row.note, row.attachmentUrl, row.isPaid, std::nullopt};
        co_await showLeaveDetailSheet(*nav, std::move(data));
        co_return;
    }
    bool changed = false;
    if (action == LeavePeriodActionSheet::Action::edit) {
        changed = co_await showEditSheet(*nav, row);
    } else {
        // The question is another wait, so the navigator is tested again along with the answer; if
        // it has gone, the leave is not cancelled even after a yes.
        const bool confirmed = co_await confirmCancel(*nav, row.employeeName);
        if (!confirmed || !nav)
            co_return;
        // Static, so no edit controller or sheet is needed here; its result decides whether the
        // caller is told of a change.
        changed = co_await LeavePeriodEditController::cancelPeriod(row);
    }
    // onChanged may be an empty function, and calling that would throw std::bad_function_call. It
    // is awaited, so the flow is not complete until the caller's own follow-up is.
    if (changed && onChanged)
        co_await onChanged();
}

} // namespace corvantile

#include "moc_leave_period_admin_sheet.cpp"
