/*
 * Draws the form for an hourly leave: picker rows for the person, the day and both times, a note,
 * an explanation and a submit button. The controller holds the form's state; build draws from
 * whatever it holds at that moment, and taps start the controller's coroutines. The note goes the
 * other way as well, since typing writes straight back to the controller. When the controller
 * emits created, the page gives way to the leaves log.
 */
#include "view/leaves/leave_timed_request_page.h"

#include "controller/leaves/leave_timed_request_controller.h"
#include "core/token_storage.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_page_frame.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QAbstractButton>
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

// Pads the year to four digits and the month and day to two, so 5 March 2025 reads 2025/03/05.
QString dayLabel(const QDate &day)
{
    return u"%1/%2/%3"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

// The controller is a child of the page, so the picked values and the note outlast any single
// build.
LeaveTimedRequestPage::LeaveTimedRequestPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new LeaveTimedRequestController(this))
{
    setObjectName(u"leaveTimedRequestPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The navigator is looked up when the signal fires. Replacing, rather than pushing, means that
    // going back from the log does not return to the submitted form. The task is tied to the
    // navigator and not to this page, which the replacement removes.
    connect(_controller, &LeaveTimedRequestController::created, this, [](const QVariantMap &arguments) {
        if (auto *navigator = platform::Navigator::current())
            platform::detach(navigator, navigator->replace(routes::branchLeavesLog, arguments));
    });
}

LeaveTimedRequestPage::~LeaveTimedRequestPage() = default;

// Lays out the label above the value, then the ring if busy, then the chevron. Name also makes the
// inner object names: timedLeaveDayRow gives timedLeaveDayRowValue. Busy only adds the ring; the
// tap stays connected.
QWidget *LeaveTimedRequestPage::_pickerRow(const QString &name, const QString &label, const QString &value, bool busy,
    QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), px(10), px(14), px(10));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(passiveLabel(label, 12, QFont::Normal, AppColors::bodyText(), row));
    QLabel *shown = passiveLabel(value, 15, QFont::Bold, AppColors::appBarTitle(), row);
    shown->setObjectName(name + u"Value"_s);
    texts->addWidget(shown);
    // The stretch gives the texts all the spare width, which keeps the ring and chevron at the
    // row's far end.
    line->addLayout(texts, 1);
    if (busy) {
        auto *ring = new platform::ProgressRing(row);
        ring->setObjectName(name + u"Progress"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(18), px(18));
        line->addWidget(ring);
    }
    auto *chevron = new QLabel(row);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::bodyText(), px(18), devicePixelRatioF()));
    // Lets a click on the icon fall through to the row, which is what reports the tap.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    // The page is the context, so the connection ends with the row or the page, whichever goes
    // first.
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

QWidget *LeaveTimedRequestPage::_card(const QString &name, const QString &title, QWidget *body, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(passiveLabel(title, 15, QFont::Bold, AppColors::appBarTitle(), box));
    // The caller has to create the body before this box exists, so it arrives with another parent;
    // from here on the box owns it.
    body->setParent(box);
    column->addWidget(body);
    return box;
}

// Builds the text box and its character counter. The box starts from the controller's note, so
// typed text survives a rebuild. The note is a plain member, read and written without get or set.
QWidget *LeaveTimedRequestPage::_noteField(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(4));
    const QString hint = tr("اكتب ملاحظة (اختياري)");
    auto *note = new QPlainTextEdit(_controller->note, holder);
    note->setObjectName(u"timedLeaveNote"_s);
    note->setPlaceholderText(hint);
    // The font is chosen for the hint and not for the typed text, so it stays the same whatever
    // the note holds.
    note->setFont(appFontFor(hint, platform::pxFont(14)));
    note->setLayoutDirection(Qt::RightToLeft);
    const int line = note->fontMetrics().lineSpacing();
    // The box may take from two to five text lines plus 20 for padding. With a line spacing of 18
    // and a scale of 1, that is 56 to 110 pixels.
    note->setMinimumHeight(2 * line + px(20));
    note->setMaximumHeight(5 * line + px(20));
    kit::makeTextArea(note, {AppColors::pageBackground(), AppColors::border(), px(12)}, px(6));
    QLabel *counter
        = passiveLabel(u"%1/%2"_s.arg(_controller->note.size()).arg(LeaveTimedRequestController::kNoteMaxLength), 11,
            QFont::Normal, AppColors::mutedText(), holder);
    counter->setObjectName(u"timedLeaveNoteCounter"_s);
    QPointer<LeaveTimedRequestController> controller(_controller);
    // The holder is the context and also the parent of the note and the counter, so the two raw
    // pointers hold while the handler can run. The controller belongs to the page and may be
    // destroyed earlier, hence the guarded pointer.
    connect(note, &QPlainTextEdit::textChanged, holder, [controller, note, counter] {
        QString typed = note->toPlainText();
        // Size counts UTF-16 units, so most emoji take two. The cut is made at the end: text
        // inserted in the middle of a full note pushes its last characters out.
        if (typed.size() > LeaveTimedRequestController::kNoteMaxLength) {
            typed.truncate(LeaveTimedRequestController::kNoteMaxLength);
            // Without the blocker, setPlainText would emit textChanged and enter this handler
            // again. It also puts the cursor at the start, so the cursor is moved back to the end
            // for further typing.
            const QSignalBlocker quiet(note);
            note->setPlainText(typed);
            note->moveCursor(QTextCursor::End);
        }
        // The text has been cut by now, so an edit never stores a note above the limit.
        if (controller)
            controller->note = typed;
        counter->setText(u"%1/%2"_s.arg(typed.size()).arg(LeaveTimedRequestController::kNoteMaxLength));
    });
    column->addWidget(note);
    // In a right-to-left layout a plain AlignRight is mirrored to the left; AlignAbsolute keeps
    // the counter on the right.
    column->addWidget(counter, 0, Qt::AlignRight | Qt::AlignAbsolute);
    return holder;
}

void LeaveTimedRequestPage::build(QWidget *content)
{
    LeaveTimedRequestController &c = *_controller;
    //: The title of the hourly leave request page.
    const PageFrame frame
        = leavePageFrame(content, tr("إجازة زمنية"), u"timedLeaveBody"_s, px(kMaxContentWidth), px(10));
    QVBoxLayout *column = frame.column();
    QWidget *holder = frame.body();

    QPointer<LeaveTimedRequestController> controller(_controller);
    // Turns a controller coroutine into a tap handler: run(&LeaveTimedRequestController::pickDay)
    // gives a function that starts pickDay and lets it run detached, tied to the controller. If
    // the controller is gone, the tap does nothing.
    const auto run = [controller](QCoro::Task<> (LeaveTimedRequestController::*step)()) {
        return [controller, step] {
            if (controller)
                platform::detach(controller, (controller->*step)());
        };
    };
    // The role changes only the row's texts here: a branch admin is offered employees, anyone else
    // employees or a branch manager. A missing role compares unequal and so gets the wider
    // wording.
    const bool branchAdmin = TokenStorage::userRole() == u"branch_admin"_s;
    const std::optional<LeavePickedEmployee> person = c.picked.get();
    //: The hint of the hourly leave request's employee row while none is picked.
    const QString pickEmployee = tr("اختر الموظف");
    column->addWidget(
        //: A text of the leave timed request page.
        _pickerRow(u"timedLeaveEmployeeRow"_s, branchAdmin ? tr("اختيار الموظف") : tr("اختيار الموظف/مدير الفرع"),
            person            ? person->name + u" · "_s + person->roleLabel
                : branchAdmin ? pickEmployee
                              : tr("اختر الموظف أو مدير الفرع"),
            c.loadingDetail.get(), holder, run(&LeaveTimedRequestController::pickEmployee)));
    // While the day is unset, the hint takes the place of the value; the two time rows below work
    // the same way.
    const std::optional<QDate> day = c.day.get();
    //: The hint of the hourly leave request's day row while none is picked.
    const QString pickDay = tr("اختر التاريخ");
    //: A text of the leave timed request page.
    column->addWidget(_pickerRow(u"timedLeaveDayRow"_s, tr("تاريخ الإجازة"), day ? dayLabel(*day) : pickDay, false,
        holder, run(&LeaveTimedRequestController::pickDay)));
    const std::optional<QTime> start = c.startTime.get();
    //: A text of the leave timed request page.
    column->addWidget(_pickerRow(u"timedLeaveStartRow"_s, tr("وقت البداية"),
        start ? LeaveTimedRequestController::formatTime(*start) : tr("اختر وقت البداية"), false, holder,
        run(&LeaveTimedRequestController::pickStartTime)));
    const std::optional<QTime> end = c.endTime.get();
    //: A text of the leave timed request page.
    column->addWidget(_pickerRow(u"timedLeaveEndRow"_s, tr("وقت النهاية"),
        end ? LeaveTimedRequestController::formatTime(*end) : tr("اختر وقت النهاية"), false, holder,
        run(&LeaveTimedRequestController::pickEndTime)));
    column->addWidget(_card(u"timedLeaveNoteCard"_s, tr("ملاحظة على الإجازة"), _noteField(holder), holder));
    // The text tells the manager how many punches to expect: two for a leave in mid-shift, one for
    // a leave that runs to the end or begins at the start. It is only shown; nothing on this page
    // works the number out.
    const QString mechanism = tr("سيتم تحديد عدد البصمات المطلوبة تلقائياً حسب وقت دوام الموظف وبداية/نهاية الإجازة:\n"
                                 "- وسط الدوام: خروج + دخول\n"
                                 "- إلى نهاية الدوام: بصمة واحدة تُحسب انصرافاً\n"
                                 "- من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)");
    //: A text of the leave timed request page.
    column->addWidget(_card(u"timedLeaveMechanismCard"_s, tr("الآلية"),
        passiveLabel(mechanism, 13, QFont::Normal, AppColors::secondaryText(), holder), holder));
    // Takes up the spare height, so the rows stay together at the top.
    column->addStretch(1);

    //: A text of the leave timed request page.
    leaveSubmitFooter(frame, u"timedLeave"_s, tr("اجازة"), !c.submitting.get(), false, px(kMaxContentWidth),
        run(&LeaveTimedRequestController::submit));
}

} // namespace corvantile

#include "moc_leave_timed_request_page.cpp"
