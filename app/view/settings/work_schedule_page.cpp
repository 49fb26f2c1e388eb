/*
 * Draws the editor for working hours: the weekly total, the organisation's default times, a card
 * for each day and the save buttons. WorkScheduleController holds the data; build() reads it, and
 * taps only call back into it, naming a day by its row in the controller's list. Until the first
 * load succeeds the page shows a spinner or a failure instead. The one thing the page remembers
 * itself is the scroll offset, which it carries from one build to the next.
 */
#include "view/settings/work_schedule_page.h"

#include "controller/settings/work_schedule_controller.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "widget/asset_picture.h"
#include "widget/load_failure.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::WorkSchedulePage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using W = AttendanceSettingsWidgets;
using platform::px;

namespace {

// The parent must not be null, as its pixel ratio decides how sharp the picture is drawn.
QLabel *iconLabel(const QString &icon, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(icon, colour, px(size), parent->devicePixelRatioF()));
    return label;
}

// A tappable box: a caption with its icon, the time below.
TapTile *timeBox(const QString &name, const QString &caption, const QString &icon, const QString &value, bool enabled,
    QWidget *parent)
{
    auto *box = new TapTile(parent);
    box->setObjectName(name);
    // A disabled Qt widget gets no mouse input, so a locked box cannot be tapped. The default
    // times use this during a save; the day boxes are passed true.
    box->setEnabled(enabled);
    box->setCursor(Qt::PointingHandCursor);
    kit::paintCard(box, {AppColors::pageBackground(), AppColors::cardBorder(), 12, 1});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    column->setSpacing(px(4));
    auto *head = new QHBoxLayout();
    head->setSpacing(px(6));
    head->addWidget(iconLabel(icon, AppColors::primary(), 16, box));
    head->addWidget(W::text(caption, 12, 600, AppColors::bodyText().name(), box), 1);
    column->addLayout(head);
    QLabel *time = W::text(value, 17, 800, AppColors::titleText().name(), box);
    // Derived from the box's own name: "day0Start" gives "day0StartValue".
    time->setObjectName(name + u"Value"_s);
    column->addWidget(time);
    return box;
}

} // namespace

WorkSchedulePage::WorkSchedulePage(QWidget *parent)
    : platform::View(parent)
    , _controller(new WorkScheduleController(this))
{
    setObjectName(u"workSchedulePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Runs the load from the event loop, after construction is over. With the controller as
    // context, the call is dropped if the page and its controller are destroyed first.
    QTimer::singleShot(0, _controller, [c = _controller] { platform::detach(c, c->load()); });
}

WorkSchedulePage::~WorkSchedulePage() = default;

void WorkSchedulePage::build(QWidget *content)
{
    WorkScheduleController &c = *_controller;
    PageFrame::Options options;
    //: A title of the work schedule page.
    options.title = tr("اوقات الدوام");
    options.margins = QMargins(px(16), px(14), px(16), px(24));
    options.spacing = px(12);
    const PageFrame frame(content, options);
    QScrollArea *scroll = frame.scroll();
    scroll->setObjectName(u"workScheduleScroll"_s);
    QWidget *body = frame.body();
    QVBoxLayout *list = frame.column();
    // Until the week has come nothing of it shows: a failure never looks like a schedule that a save could send.
    if (!c.loaded.get()) {
        list->addStretch(1);
        // The failure shows only when no load is running, so a retry can bring the spinner back.
        // With neither an error nor a load, as before the deferred first load begins, the spinner
        // shows too.
        if (const std::optional<QString> &error = c.loadError.get(); error && !c.loading.get()) {
            QWidget *failure = loadFailure(
                *error, [this] { platform::detach(this, _controller->load()); }, body);
            failure->setObjectName(u"workScheduleLoadFailure"_s);
            list->addWidget(failure);
        } else {
            list->addWidget(W::spinner(36, body), 0, Qt::AlignCenter);
        }
        list->addStretch(1);
        return;
    }
    _buildWeeklyHours(list, body);
    _buildDefaults(list, body);
    list->addWidget(W::text(tr("جدولة اوقات الدوام"), 16, 800, AppColors::titleText().name(), body));
    list->addWidget(W::text(tr("اضغط وقت البداية أو النهاية لفتح منتقي الوقت. من القائمة ⋮: تطبيق أوقات هذا اليوم على "
                               "بقية الأيام المفعّلة."),
        12, 500, AppColors::bodyText().name(), body));
    for (int row = 0; row < c.days.get().size(); ++row)
        _buildDay(list, row, body);
    auto *save = new QPushButton(tr("حفظ اوقات العمل"), body);
    save->setObjectName(u"saveWeekButton"_s);
    save->setEnabled(c.canSave());
    save->setMinimumHeight(44);
    kit::makeFilled(save, AppColors::primary(), 12, AppColors::mix(AppColors::primary(), Qt::white, 0.35));
    kit::setTextFont(save, 14, QFont::ExtraBold);
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->save()); });
    list->addWidget(save);
    list->addStretch(1);
    // A new scroll area starts at 0 and has no full range until it is laid out: setting 300 while
    // the maximum is still 0 would be clamped to 0. The zero timer waits for the event loop, and
    // the local copy keeps the old offset even if the new bar reports another value first.
    const int keep = _scrollValue;
    QTimer::singleShot(0, scroll, [scroll, keep] { scroll->verticalScrollBar()->setValue(keep); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { _scrollValue = value; });
}

// The total arrives as finished text from the controller; nothing is added up here, so a change to
// how hours are counted belongs there.
void WorkSchedulePage::_buildWeeklyHours(QVBoxLayout *list, QWidget *parent)
{
    QWidget *card = W::card(u"weeklyHoursCard"_s, parent);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    auto *head = new QHBoxLayout();
    head->addWidget(iconLabel(u"schedule"_s, AppColors::primary(), 20, card));
    head->addWidget(W::text(tr("مجموع ساعات العمل اسبوعيا"), 14, 700, AppColors::bodyText().name(), card), 1);
    column->addLayout(head);
    QLabel *hours = W::text(_controller->weeklyWorkHoursLabel(), 26, 800, AppColors::primary().name(), card);
    hours->setObjectName(u"weeklyHoursText"_s);
    column->addWidget(hours);
    list->addWidget(card);
}

// These times serve employees without times of their own and are the starting values for a newly
// enabled day, as the text on the card tells the user.
void WorkSchedulePage::_buildDefaults(QVBoxLayout *list, QWidget *parent)
{
    WorkScheduleController &c = *_controller;
    QWidget *card = W::card(u"orgDefaultsCard"_s, parent);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(10));
    list->addWidget(card);
    column->addWidget(W::text(tr("أوقات الدوام العامة (للمؤسسة)"), 15, 800, AppColors::titleText().name(), card));
    column->addWidget(W::text(tr("قيمة مرجعية للموظفين بدون وقت خاص؛ وتُستخدم كافتراض عند تفعيل يوم جديد في الجدول "
                                 "أدناه."),
        12, 500, AppColors::bodyText().name(), card));
    // Locks both boxes while a save runs, so no picker for the defaults can be opened from here
    // meanwhile.
    const bool idle = !c.saving.get();
    auto *boxes = new QHBoxLayout();
    boxes->setSpacing(px(10));
    //: A text of the work schedule page.
    TapTile *start = timeBox(u"orgStartBox"_s, tr("بداية الدوام"), u"login"_s,
        WorkScheduleController::formatDefault(c.orgStart.get()), idle, card);
    connect(start, &TapTile::tapped, this, [this] { platform::detach(this, _controller->pickOrgStart()); });
    //: A text of the work schedule page.
    TapTile *end = timeBox(u"orgEndBox"_s, tr("نهاية الدوام"), u"logout"_s,
        WorkScheduleController::formatDefault(c.orgEnd.get()), idle, card);
    connect(end, &TapTile::tapped, this, [this] { platform::detach(this, _controller->pickOrgEnd()); });
    boxes->addWidget(start, 1);
    boxes->addWidget(end, 1);
    column->addLayout(boxes);
    QPushButton *save = W::busyButton(u"saveDefaultsButton"_s, tr("حفظ الأوقات العامة"), c.saving.get(), card);
    // Set after busyButton(), so canSave() has the last word on whether the button takes clicks.
    save->setEnabled(c.canSave());
    // The same call as the button below the week; the page has no separate save for the defaults.
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->save()); });
    column->addWidget(save);
}

// Draws one day in one of two shapes: an enabled day has a menu and two time boxes, a day off only
// a line saying there is no work. The row must lie within the controller's list, which the loop in
// build() sees to. Each handler captures the row, so the rows drawn must match the list's order.
void WorkSchedulePage::_buildDay(QVBoxLayout *list, int row, QWidget *parent)
{
    // A copy, so the card is drawn from one consistent state of the day.
    const WorkWeekDay day = _controller->days.get().at(row);
    const QString name = u"day%1"_s.arg(row);
    QWidget *card = W::card(name + u"Card"_s, parent);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(14), px(10), px(14), px(12));
    column->setSpacing(px(8));
    auto *head = new QHBoxLayout();
    head->addWidget(
        W::text(day.name, 15, 800, (day.enabled ? AppColors::titleText() : AppColors::mutedText()).name(), card), 1);
    // The menu copies this day's times to the other enabled days, so it is left out for a day off,
    // which shows no times.
    if (day.enabled) {
        auto *more = new QToolButton(card);
        more->setObjectName(name + u"Menu"_s);
        //: A name a screen reader reads of the work schedule page.
        more->setAccessibleName(tr("خيارات اليوم"));
        more->setToolTip(more->accessibleName());
        more->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::bodyText(), px(20), card->devicePixelRatioF())));
        more->setAutoRaise(true);
        kit::hideMenuArrow(more);
        // Opens the menu on a plain press; the default mode would need the button to be held down.
        more->setPopupMode(QToolButton::InstantPopup);
        // QToolButton::setMenu() does not take ownership, so the menu is parented to the button to
        // be deleted with it.
        auto *menu = new QMenu(more);
        QAction *apply = menu->addAction(tr("تطبيق أوقات هذا اليوم على بقية الأيام المفعّلة"));
        apply->setObjectName(name + u"Apply"_s);
        apply->setData(u"apply"_s);
        connect(apply, &QAction::triggered, this, [this, row] { _controller->applyDayToOtherEnabledDays(row); });
        more->setMenu(menu);
        head->addWidget(more);
    }
    auto *toggle = new ToggleSwitch(card);
    toggle->setObjectName(name + u"Switch"_s);
    toggle->setLabel(day.name);
    // Set before the connection is made, so drawing the stored state is not reported as a change
    // by the user.
    toggle->setChecked(day.enabled);
    connect(toggle, &ToggleSwitch::toggled, this, [this, row](bool on) { _controller->setDayEnabled(row, on); });
    head->addWidget(toggle);
    column->addLayout(head);
    // This early exit has to add the card to the list itself, as the end of the method does for an
    // enabled day.
    if (!day.enabled) {
        column->addWidget(W::text(tr("لا يوجد عمل في هذا اليوم"), 13, 600, AppColors::mutedText().name(), card));
        list->addWidget(card);
        return;
    }
    auto *times = new QHBoxLayout();
    times->setSpacing(px(8));
    TapTile *start = timeBox(name + u"Start"_s, tr("وقت بدء الدوام"), u"login"_s,
        WorkScheduleController::formatHhmmForDisplay(day.start), true, card);
    connect(start, &TapTile::tapped, this, [this, row] { platform::detach(this, _controller->pickDayStart(row)); });
    TapTile *end = timeBox(name + u"End"_s, tr("وقت نهاية الدوام"), u"logout"_s,
        WorkScheduleController::formatHhmmForDisplay(day.end), true, card);
    connect(end, &TapTile::tapped, this, [this, row] { platform::detach(this, _controller->pickDayEnd(row)); });
    times->addWidget(start, 1);
    // The page runs right to left, so the start box is on the right and the end box on the left;
    // the left-pointing chevron leads from start to end.
    times->addWidget(iconLabel(u"chevron_left"_s, AppColors::mutedText(), 18, card));
    times->addWidget(end, 1);
    column->addLayout(times);
    list->addWidget(card);
}

} // namespace corvantile

#include "moc_work_schedule_page.cpp"
