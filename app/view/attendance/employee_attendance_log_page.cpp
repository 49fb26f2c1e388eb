/*
 * Shows one employee's attendance month and lets the user move between months, filter the days and
 * correct them. The page owns a controller that holds the state and starts loading in the
 * constructor; build() reads that state and lays out the app bar plus either a failure panel, a
 * progress ring or the two content panels. Taps go back to the controller as a new month, filter
 * or correction, and the widgets are made anew from its state. Work that may finish after the page
 * has closed goes through guarded pointers. The last shown filter is kept on the page itself,
 * since the chips don't survive a rebuild.
 */
#include "view/attendance/employee_attendance_log_page.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "view/attendance/attendance_log_widgets.h"
#include "view/attendance/employee_attendance_day_record_card.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/calendar_dialog.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

/* TRANSLATOR corvantile::EmployeeAttendanceLogPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// An omitted argument goes into the style as an empty optional, which leaves that choice to the
// text widget.
MyTextStyle styled(
    std::optional<QColor> color, std::optional<QFont::Weight> weight = {}, std::optional<Qt::Alignment> align = {})
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.textAlign = align;
    return style;
}

QFrame *whiteBox(const QString &name, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(14), 1});
    return box;
}

// The invalid border colour goes with a border width of 0, so the box is a plain filled tile. The
// number is named after the box, so lateBox holds lateBoxValue.
QWidget *summaryBox(
    const QString &name, const QString &label, qint64 value, QColor fill, QColor accent, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {fill, QColor(), platform::pxRadius(12), 0});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(platform::px(12), platform::px(8), platform::px(12), platform::px(8));
    auto *number = new MyText(attendanceLogCounterText(value), 24, styled(accent, QFont::ExtraBold), box);
    number->setObjectName(name + u"Value"_s);
    column->addWidget(number);
    column->addWidget(new MyText(label, 13, styled(AppColors::grayText()), box));
    return box;
}

// Gives the placeholder at once when no usable address comes out of the photo, and otherwise a
// network image that falls back to the same placeholder on an error. Both have the same size, so
// the app bar doesn't shift between them.
QWidget *headerAvatar(const std::optional<QString> &photo, int size, QWidget *parent)
{
    // The size is captured by value because the image keeps this function as its error element and
    // may call it after headerAvatar has returned. The target parent comes in as an argument, as
    // it differs between the two uses.
    const auto placeholder = [size](QWidget *into) {
        auto *circle = new QLabel(into);
        // The icon takes half the circle and the corner radius is half the size: a size of 52
        // gives a 26 icon and a radius of 26, which makes the square label round. The parent's
        // pixel ratio is passed so the icon can be sharp on dense screens.
        circle->setPixmap(assetIcon(u"person"_s, AppColors::bodyText(), int(size * 0.5), into->devicePixelRatioF()));
        circle->setAlignment(Qt::AlignCenter);
        circle->setFixedSize(size, size);
        kit::paintCard(circle, {AppColors::photoTile(), QColor(), size / 2, 0});
        return static_cast<QWidget *>(circle);
    };
    const std::optional<QString> url = resolvedUploadUrl(photo);
    if (!url || url->isEmpty())
        return placeholder(parent);
    CachedNetImage::Options options;
    options.circular = true;
    options.errorElement = placeholder;
    return new CachedNetImage(*url, QSize(size, size), options, parent);
}

// What one filter chip needs: the filter it sets, its source text, and its icon and colours.
struct ChipOption
{
    AttendanceLogFilter filter;
    const char *label; // translated where it is shown
    QString icon;
    QColor accent;
    QColor light;
};

// The array order is the order of the chips on screen. The table is built on the first call and
// shared afterwards, so it holds untranslated text; QT_TRANSLATE_NOOP just marks the words for
// extraction. Its context has to match the class whose tr() looks them up, or the translation
// isn't found. A new filter needs an entry here and a larger array size.
const std::array<ChipOption, 6> &chipOptions()
{
    //: The filter chip of the attendance log that shows every day.
    static const std::array<ChipOption, 6> options {{
        {AttendanceLogFilter::all, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "الكل"), u"layers"_s,
            AppColors::grayStrong(), AppColors::pageBackground()},
        {AttendanceLogFilter::present, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "حاضر"),
            u"check_circle"_s, AppColors::success(), AppColors::greenTint()},
        {AttendanceLogFilter::absent, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "غائب"),
            u"event_busy"_s, AppColors::error(), AppColors::redTint()},
        {AttendanceLogFilter::late, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "متأخر"), u"clock"_s,
            AppColors::late(), AppColors::lateBackground()},
        //: The filter chip of the attendance log that shows the days on leave.
        {AttendanceLogFilter::leave, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "مجاز"), u"umbrella"_s,
            AppColors::deepPurple(), AppColors::purpleTint()},
        //: The filter chip of the attendance log that shows the days with no attendance print recorded.
        {AttendanceLogFilter::noFace, QT_TRANSLATE_NOOP("corvantile::EmployeeAttendanceLogPage", "بدون بصمة"),
            u"face_off"_s, AppColors::bodyText(), AppColors::subtleBorder()},
    }};
    return options;
}

} // namespace

// The controller is a child of the page and is deleted with it, so the raw member pointer is valid
// for as long as the page's own methods run.
EmployeeAttendanceLogPage::EmployeeAttendanceLogPage(EmployeeAttendanceLogSubject subject, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeAttendanceLogController(std::move(subject), this))
{
    setObjectName(u"employeeAttendanceLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    _controller->start();
}

EmployeeAttendanceLogPage::~EmployeeAttendanceLogPage() = default;

// The states are tested in a fixed order: failed and idle, then nothing to show yet, then content
// with an optional warning bar above it. The first two return early, so the panels below can count
// on a month that is ready to show. The app bar comes before the tests, which keeps the way back
// available in each state.
void EmployeeAttendanceLogPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_appBar(content));
    auto *body = new QWidget(content);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(platform::px(16), platform::px(16), platform::px(16), platform::px(16));
    bodyLayout->setSpacing(platform::px(16));
    column->addWidget(body, 1);
    EmployeeAttendanceLogController &c = *_controller;
    (void)c.loadTick.get();
    const LoadState &state = c.monthLoad.get();
    const bool loading = c.loading.get();
    // The button that holds this may fire when the page is already being torn down, hence the
    // guarded pointer. The load runs detached because a click handler can't await it.
    const auto retry = [self = QPointer(this)] {
        if (self)
            platform::detach(self, self->_controller->loadData());
    };
    // While a retry is running the failure panel is skipped, so a month that has nothing to show
    // falls through to the progress ring instead of keeping the old error on screen.
    if (state.isFailed() && !loading) {
        QWidget *failure = loadFailure(state.failure, retry, body);
        failure->setObjectName(u"logLoadFailure"_s);
        bodyLayout->addWidget(failure, 1);
        return;
    }
    if (!state.isShown()) {
        auto *ring = new platform::ProgressRing(body);
        ring->setObjectName(u"logLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(platform::px(36), platform::px(36));
        bodyLayout->addWidget(ring, 0, Qt::AlignCenter);
        return;
    }
    // A stale month is still drawn, with a bar above it that carries the failure and the same
    // retry.
    if (state.isStale()) {
        auto *holder = new QWidget(content);
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(platform::px(16), platform::px(8), platform::px(16), 0);
        line->addWidget(notCurrentBar(state.failure, retry, holder));
        // Index 1 puts the bar between the app bar at 0 and the body, which moves to 2. The body
        // was added earlier because the branches above need it too.
        column->insertWidget(1, holder);
    }
    // The stretch factors share the width 5 to 7: of 1200 free pixels the summary gets 500 and the
    // day log 700, as far as their minimum sizes allow.
    bodyLayout->addWidget(_summaryPanel(body), 5);
    bodyLayout->addWidget(_logPanel(body), 7);
}

// Name and role come from the subject given to the page, while the photo is read from the
// controller, where it can differ from the one first handed in.
QWidget *EmployeeAttendanceLogPage::_appBar(QWidget *parent)
{
    const EmployeeAttendanceLogSubject &subject = _controller->subject();
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"logAppBar"_s);
    bar->setProperty(kit::kKindProperty, u"header"_s);
    // At least as high as the back button, which keeps its size in a narrow window.
    bar->setMinimumHeight(platform::px(72));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(platform::px(8), 0, platform::px(16), 0);
    row->setSpacing(platform::px(12));
    row->addWidget(CorvantileAppBar::leadingBack({}, bar));
    row->addWidget(headerAvatar(_controller->photoUrl.get(), platform::px(52), bar));
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    auto *name = new MyText(subject.name, 18, styled(AppColors::appBarTitle(), QFont::Bold), bar);
    name->setObjectName(u"logEmployeeName"_s);
    auto *role = new MyText(subject.role, 14, styled(AppColors::bodyText()), bar);
    role->setObjectName(u"logEmployeeRole"_s);
    // Equal stretches above and below keep the two lines together in the middle of the bar's
    // height.
    names->addStretch(1);
    names->addWidget(name);
    names->addWidget(role);
    names->addStretch(1);
    row->addLayout(names, 1);
    return bar;
}

// Builds the row that changes the month: a step back, the title that opens the date picker, and a
// step forward. The buttons call the controller and don't touch the title, which is read again
// from monthTitle() on the next build.
QWidget *EmployeeAttendanceLogPage::_monthHeader(QWidget *parent)
{
    EmployeeAttendanceLogController &c = *_controller;
    QFrame *box = whiteBox(u"monthHeader"_s, parent);
    auto *row = new QHBoxLayout(box);
    auto *previous = new QToolButton(box);
    previous->setObjectName(u"previousMonth"_s);
    // The page runs right to left, so the first button in the row sits at the right edge. Its
    // arrow therefore points right for the earlier month, and the next button's arrow points left.
    previous->setArrowType(Qt::RightArrow);
    //: A tooltip of the employee attendance log page.
    previous->setToolTip(tr("الشهر السابق"));
    // An arrow button has no text, so a screen reader needs the tooltip's words as its name.
    previous->setAccessibleName(previous->toolTip());
    auto *title = new QPushButton(c.monthTitle(), box);
    title->setObjectName(u"monthTitle"_s);
    title->setFlat(true);
    kit::makeTextButton(title, AppColors::titleText());
    kit::setTextFont(title, platform::pxFont(15), QFont::ExtraBold);
    auto *next = new QToolButton(box);
    next->setObjectName(u"nextMonth"_s);
    next->setArrowType(Qt::LeftArrow);
    //: A tooltip of the employee attendance log page.
    next->setToolTip(tr("الشهر التالي"));
    next->setAccessibleName(next->toolTip());
    // The controller decides how far forward the user may go. The state is taken at build time, so
    // it is right for the month drawn here; going back has no such limit in this row.
    next->setEnabled(c.canGoToNextMonth());
    row->addWidget(previous);
    row->addWidget(title, 1);
    row->addWidget(next);
    connect(previous, &QToolButton::clicked, this, [this] { _controller->shiftMonth(-1); });
    connect(next, &QToolButton::clicked, this, [this] { _controller->shiftMonth(1); });
    connect(title, &QPushButton::clicked, this, &EmployeeAttendanceLogPage::_pickMonth);
    return box;
}

// Stacks the month header, the calendar and four counters. Calendar and counters take their
// figures from logMonth() and not from filteredDays(), which feeds the day list on the other side.
QWidget *EmployeeAttendanceLogPage::_summaryPanel(QWidget *parent)
{
    EmployeeAttendanceLogController &c = *_controller;
    const AttendanceLogMonth &month = c.logMonth();
    auto *panel = new QWidget(parent);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(platform::px(12));
    //: A text of the employee attendance log page.
    column->addWidget(new MyText(tr("ملخص الشهر"), 18, styled(AppColors::appBarTitle(), QFont::ExtraBold), panel));
    column->addWidget(_monthHeader(panel));
    QFrame *calendar = whiteBox(u"calendarBox"_s, panel);
    auto *calendarLayout = new QVBoxLayout(calendar);
    calendarLayout->addWidget(new AttendanceMonthCalendarGrid(c.year.get(), c.month.get(), month.kinds, calendar));
    column->addWidget(calendar);
    // A grid of two by two: on time and late in the first row, absent and leave in the second.
    auto *counters = new QGridLayout;
    counters->setSpacing(platform::px(10));
    counters->addWidget(
        //: A text of the employee attendance log page.
        summaryBox(u"onTimeBox"_s, tr("حاضر"), month.onTimeDays, AppColors::greenTint(), AppColors::success(), panel),
        0, 0);
    counters->addWidget(
        //: A text of the employee attendance log page.
        summaryBox(u"lateBox"_s, tr("متأخر"), month.lateDays, AppColors::amberBackground(), AppColors::amber(), panel),
        0, 1);
    counters->addWidget(
        //: A text of the employee attendance log page.
        summaryBox(u"absentBox"_s, tr("غائب"), month.absentDays, AppColors::redSoft(), AppColors::errorText(), panel),
        1, 0);
    //: A text of the employee attendance log page.
    counters->addWidget(summaryBox(u"leaveBox"_s, tr("إجازة"), month.leaveDays, AppColors::violetBackground(),
                            AppColors::deepPurple(), panel),
        1, 1);
    column->addLayout(counters);
    // Takes up spare height, so the boxes keep to the top instead of being pulled apart.
    column->addStretch(1);
    return panel;
}

// Draws the filter chips and the day list under them. A chip click just sets the controller's
// filter; the selected look and the list follow from that value on the next build.
QWidget *EmployeeAttendanceLogPage::_logPanel(QWidget *parent)
{
    EmployeeAttendanceLogController &c = *_controller;
    auto *panel = new QWidget(parent);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(platform::px(12));
    //: A text of the employee attendance log page.
    column->addWidget(new MyText(tr("سجل الحضور"), 16, styled(AppColors::appBarTitle(), QFont::ExtraBold), panel));
    QFrame *chips = whiteBox(u"filterChips"_s, panel);
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setSpacing(platform::px(6));
    const AttendanceLogFilter selected = c.filter.get();
    // The dynamic property remembers the filter of the last build. It has to be read before it is
    // overwritten below, and it is invalid until the first build has stored a value.
    const bool firstBuild = !property("shownFilter").isValid();
    // On the first build this is a meaningless 0 from an invalid property; the firstBuild test
    // below keeps it from being used.
    const auto previous = AttendanceLogFilter(property("shownFilter").toInt());
    for (const ChipOption &option : chipOptions()) {
        // Each chip is told whether it is selected now and whether it was before. Going from all
        // to late gives the all chip false and true, and the late chip true and false. On the
        // first build both values are the same, so no chip appears to have changed.
        auto *chip = new AttendanceLogFilterChip(option.icon, tr(option.label), option.accent, option.light,
            option.filter == selected, !firstBuild ? option.filter == previous : option.filter == selected, chips);
        chip->setObjectName(u"filterChip_%1"_s.arg(int(option.filter)));
        const AttendanceLogFilter filter = option.filter;
        connect(chip, &QPushButton::clicked, this, [this, filter] { _controller->filter.set(filter); });
        chipRow->addWidget(chip, 1);
    }
    setProperty("shownFilter", int(selected));
    column->addWidget(chips);
    column->addWidget(_dayList(panel), 1);
    return panel;
}

// Makes one card per filtered day inside a scroll area that can be pulled to reload. A new list is
// made on each call, so the cards need no updating in place.
QWidget *EmployeeAttendanceLogPage::_dayList(QWidget *parent)
{
    EmployeeAttendanceLogController &c = *_controller;
    // The scroll area and its inner widget start without a parent; the inner one is handed to the
    // scroll area at the end, and the scroll area to the pull-to-refresh widget.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"dayList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    inner->setObjectName(u"dayListBody"_s);
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(platform::px(10));
    const QList<AttendanceLogDay> days = c.filteredDays();
    // With no days the loop below adds nothing and the message stands alone. It depends on the
    // chosen filter, and the list can still be pulled to reload.
    if (days.isEmpty()) {
        list->addSpacing(platform::px(24));
        auto *empty = new MyText(attendanceLogEmptyFilterMessage(c.filter.get()), 15,
            styled(AppColors::bodyText(), {}, Qt::AlignCenter), inner);
        empty->setObjectName(u"dayListEmpty"_s);
        list->addWidget(empty);
    }
    // Read once before the loop, so the cards of one build agree on which correction is in
    // progress.
    const std::optional<QString> busy = c.busyKey.get();
    // The callbacks are stored in cards and may be called late, so they hold a guarded pointer and
    // do nothing once the controller is gone.
    QPointer<EmployeeAttendanceLogController> controller(_controller);
    for (const AttendanceLogDay &day : days) {
        EmployeeAttendanceDayRecordCard::Data cardData;
        cardData.dayLabel = day.row.dayLabel;
        cardData.statusText = day.row.statusText;
        // QColor::fromRgb ignores the alpha part of the number, so the status colour is opaque.
        cardData.statusColor = QColor::fromRgb(day.row.statusColor);
        cardData.checkInText = day.row.checkInText;
        cardData.checkOutText = day.row.checkOutText;
        // Both callbacks are set for each card, so this context alone decides whether the
        // correction menu appears.
        cardData.managerContext = c.managerDayContext(day);
        cardData.busyKey = busy;
        cardData.onAdd = [controller](const QString &workDate, const QString &type, const QString &time) {
            if (controller)
                platform::detach(controller, controller->managerAdd(workDate, type, time));
        };
        cardData.onCancel = [controller](const QString &workDate, const QString &type) {
            if (controller)
                platform::detach(controller, controller->managerCancel(workDate, type));
        };
        auto *card = new EmployeeAttendanceDayRecordCard(std::move(cardData), inner);
        // Tags the card with its ISO date, such as 2024-03-05, so a particular day can be found
        // among cards that share one object name.
        card->setProperty("day", day.row.date.toIsoDate());
        list->addWidget(card);
    }
    // Keeps a short list at the top instead of spreading the cards over the full height.
    list->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    return new platform::PullToRefresh(
        scroll,
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->loadData();
        },
        parent);
}

// Asks for a date and shows the month it falls in. The first, last and initial dates come from the
// controller, so the dialog offers the range that the controller allows.
void EmployeeAttendanceLogPage::_pickMonth()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::CalendarDialogOptions options;
    options.initialDate = _controller->pickInitialDate();
    options.firstDate = _controller->pickFirstDate();
    options.lastDate = _controller->pickLastDate();
    // The dialog picks a single day, so the help text tells the user that the whole month will be
    // shown.
    options.helpText = tr("اختر تاريخاً (يُعرض الشهر كاملاً)");
    //: A button of the employee attendance log page.
    options.cancelText = tr("إلغاء");
    //: A button of the employee attendance log page.
    options.confirmText = tr("اختيار");
    options.accent = AppColors::primary();
    QPointer<EmployeeAttendanceLogController> controller(_controller);
    // This lambda is a coroutine and captures nothing on purpose. The lambda object is gone at the
    // end of the statement, while parameters are kept in the coroutine frame; captured values
    // would be read after their lambda had died when the dialog returns.
    platform::detach(this,
        [](platform::Navigator &nav, platform::CalendarDialogOptions asked,
            QPointer<EmployeeAttendanceLogController> into) -> QCoro::Task<> {
            const std::optional<QDate> date = co_await platform::CalendarDialog::show(nav, asked);
            // The pointer is tested after the wait, because the page and its controller may have
            // been closed while the dialog was open. An empty date leaves the month as it is.
            if (date && into)
                into->showMonthOf(*date);
        }(*navigator, options, controller));
}

} // namespace corvantile

#include "moc_employee_attendance_log_page.cpp"
