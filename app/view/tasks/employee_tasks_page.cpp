/*
 * Builds a page with an anchor day, three period tabs, status chips and, for each tab, either a
 * task list or a loading, error or empty message, all drawn from one controller. The constructor
 * connects the controller's observables to _follow(), which passes new rows to the existing list
 * models or schedules a rebuild when a tab must switch between list and message. For that,
 * _follow() relies on _lists and _shownState, which build() sets afresh each time. The header and
 * the chips sit in live sections and read with get(), while the rest reads with peek() and depends
 * on _follow().
 */
#include "view/tasks/employee_tasks_page.h"

#include "controller/tasks/employee_tasks_controller.h"
#include "rules/employee_task_sections.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/employee_task_card_delegate.h"
#include "view/tasks/employee_tasks_list_model.h"
#include "view/tasks/employee_tasks_picker_source.h"
#include "widget/asset_picture.h"
#include "widget/employee_picker_sheet.h"
#include "widget/icon_label.h"
#include "widget/live_section.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/observable_base.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/view_environment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <initializer_list>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

// The font is chosen for the given text at demi-bold weight; callers that show a selected state
// set the font again with their own weight. The object name lets a button be found from outside.
QPushButton *flatButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(text, pxFont(14), QFont::DemiBold));
    return button;
}

} // namespace

EmployeeTasksPage::EmployeeTasksPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"employeeTasksTab"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    auto &registry = platform::ControllerRegistry::instance();
    // The page can be made without a registered controller: _controller then stays empty, and
    // build() stops after its empty column.
    if (registry.isRegistered<EmployeeTasksController>())
        _controller = registry.find<EmployeeTasksController>();
    // One runner serves pull-to-refresh, the retry button and the bar for outdated data. It is
    // made before the early return below, so _refresh is set even without a controller, and its
    // task then ends at once.
    _refresh = new platform::RefreshRunner(
        [controller = _controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->loadTasks();
        },
        this);
    if (!_controller)
        return;
    const EmployeeTasksController &c = *_controller;
    // These are the values that _shownTabs() and _stateOf() read with peek(). A value newly read
    // there has to be added here too, or its changes will not reach the lists.
    for (const platform::ObservableBase *shown : std::initializer_list<const platform::ObservableBase *> {&c.tasks,
             &c.statusFilterIndex, &c.employeeFilterId, &c.anchorDay, &c.loading, &c.errorText, &c.notCurrentText})
        connect(shown, &platform::ObservableBase::changed, this, &EmployeeTasksPage::_follow);
}

EmployeeTasksPage::~EmployeeTasksPage() = default;

void EmployeeTasksPage::setCurrentTab(int tab)
{
    // Out-of-range tabs go to the nearest end: -1 becomes 0 and 5 becomes 2. The tab bar is not a
    // live section, so its highlight moves only through the rebuild.
    _tab = std::clamp(tab, 0, 2);
    rebuild();
}

EmployeeTasksListModel *EmployeeTasksPage::tabModel(int tab) const
{
    QListView *list = tabList(tab);
    // Null when the tab shows a message instead of a list, and for a tab number out of range;
    // _follow() relies on this to skip such tabs.
    return list ? qobject_cast<EmployeeTasksListModel *>(list->model()) : nullptr;
}

QListView *EmployeeTasksPage::tabList(int tab) const
{
    return tab >= 0 && tab < int(_lists.size()) ? _lists.at(std::size_t(tab)).data() : nullptr;
}

void EmployeeTasksPage::build(QWidget *content)
{
    // Forgets the lists of the previous build first. A tab that now shows a message sets no entry
    // of its own, and would otherwise still point to its old list.
    _lists = {};
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, px(12), 0, 0);
    column->setSpacing(px(8));
    if (!_controller)
        return;
    column->addWidget(new LiveSection([this](QWidget *section) { _fillOne(section, _buildHeader(section)); }, content));
    column->addWidget(_buildPeriodTabs(content));
    column->addWidget(new LiveSection([this](QWidget *section) { _fillOne(section, _buildChips(section)); }, content));
    // Read once per build: the text is part of ShownState, so when it appears, changes or goes,
    // _follow() schedules a build that adds or drops the bar.
    if (const std::optional<QString> &failure = _controller->notCurrentText.peek())
        column->addWidget(notCurrentBar(
            *failure, [runner = _refresh] { runner->start(); }, content));
    auto *stack = new QStackedWidget(content);
    stack->setObjectName(u"employeeTasksTabPages"_s);
    // The recorded state and the three bodies come from this one snapshot, so _shownState
    // describes exactly what is on the page.
    const std::array<EmployeeTaskTab, 3> shown = _shownTabs();
    _shownState = _stateOf(shown);
    // A body is added for each tab in order, so the stack's page number equals the tab number and
    // _tab can select it directly.
    for (int tab = 0; tab < int(shown.size()); ++tab)
        stack->addWidget(_buildTabBody(tab, shown.at(std::size_t(tab)), stack));
    stack->setCurrentIndex(_tab);
    column->addWidget(stack, 1);
}

void EmployeeTasksPage::_fillOne(QWidget *section, QWidget *part)
{
    auto *holder = new QVBoxLayout(section);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(part);
}

// What each tab lists now: nothing while loading or failed. Read without subscribing; _follow() watches.
std::array<EmployeeTaskTab, 3> EmployeeTasksPage::_shownTabs() const
{
    const EmployeeTasksController &c = *_controller;
    // Loading or an error empties all three tabs at once, so _stateOf() marks none as listed and
    // _buildTabState() chooses the message.
    if (c.loading.peek() || c.errorText.peek())
        return {};
    // An unset employee filter is handed on as an empty string.
    return employeeTaskTabs(c.tasks.peek(), c.taskDueDays(), c.statusFilterIndex.peek(),
        c.employeeFilterId.peek().value_or(QString()), c.anchorDay.peek());
}

// Which tabs list tasks, and what the others show in their place.
EmployeeTasksPage::ShownState EmployeeTasksPage::_stateOf(const std::array<EmployeeTaskTab, 3> &shown) const
{
    ShownState state;
    state.loading = _controller->loading.peek();
    state.error = _controller->errorText.peek();
    state.notCurrent = _controller->notCurrentText.peek();
    // Only whether a tab has tasks is kept, not how many. Going from 3 tasks to 5 leaves the state
    // equal and the list updates in place; going from 3 to 0 changes it and leads to a rebuild.
    for (std::size_t tab = 0; tab < shown.size(); ++tab)
        state.listed.at(tab) = !shown.at(tab).tasks.isEmpty();
    return state;
}

// While no tab turns to or from its list, the lists take their new rows and the page is not built again.
void EmployeeTasksPage::_follow()
{
    // Before the first build there is nothing to update, and build() reads the current values
    // itself.
    if (!isBuilt() || !_controller)
        return;
    const std::array<EmployeeTaskTab, 3> shown = _shownTabs();
    // _shownState is left alone here, since the scheduled build records the new one together with
    // the widgets it describes.
    if (_stateOf(shown) != _shownState) {
        scheduleRebuild();
        return;
    }
    for (std::size_t tab = 0; tab < shown.size(); ++tab) {
        // Hidden tabs take their rows as well. The anchor goes along because the sections are
        // worked out from it, so a new day can regroup tasks that are themselves unchanged.
        if (EmployeeTasksListModel *model = tabModel(int(tab)))
            model->setTab(shown.at(tab), _controller->anchorDay.peek());
    }
}

QWidget *EmployeeTasksPage::_buildHeader(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(px(16), 0, px(16), 0);
    //: A title of the employee tasks page.
    const QString titleText = tr("إدارة المهام");
    auto *title = new QLabel(titleText, row);
    title->setFont(appFontFor(titleText, pxFont(20), QFont::ExtraBold));
    layout->addWidget(title);
    layout->addStretch(1);
    // The civil anchor itself: no trip through a machine-local midnight that could show the day before.
    const QString anchorText = anchorDayText(_controller->anchorDay.get());
    auto *anchor = flatButton(anchorText, u"anchorDateButton"_s, row);
    //: A tooltip of the employee tasks page.
    anchor->setToolTip(tr("اختيار تاريخ"));
    kit::setTextColour(anchor, AppColors::primary());
    // The click starts pickAnchorDay() and does not wait for it; a chosen day comes back through
    // anchorDay.
    connect(anchor, &QPushButton::clicked, this,
        [controller = _controller] { platform::detach(controller, controller->pickAnchorDay()); });
    layout->addWidget(anchor);
    return row;
}

QString EmployeeTasksPage::anchorDayText(const CivilDate &day)
{
    // Year, month and day are padded with zeros to 4, 2 and 2 digits, so 7 March 2024 reads
    // 2024/03/07. Plain %1 markers keep the digits independent of the locale.
    return u"%1/%2/%3"_s.arg(day.year, 4, 10, QLatin1Char('0'))
        .arg(day.month, 2, 10, QLatin1Char('0'))
        .arg(day.day, 2, 10, QLatin1Char('0'));
}

QWidget *EmployeeTasksPage::_buildPeriodTabs(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"periodTabs"_s);
    bar->setFixedHeight(px(44));
    auto *inset = new QHBoxLayout(bar);
    inset->setContentsMargins(px(16), 0, px(16), 0);
    auto *track = new QWidget(bar);
    track->setObjectName(u"periodTabsTrack"_s);
    kit::paintCard(track, {AppColors::surface(), QColor(), px(12), 0});
    inset->addWidget(track);
    auto *layout = new QHBoxLayout(track);
    layout->setContentsMargins(px(4), px(4), px(4), px(4));
    //: A text of the employee tasks page.
    const QStringList labels {tr("اليوم"),
        //: The period chip of the employee's tasks page that shows this week's tasks.
        tr("هذا الأسبوع"),
        //: The period chip of the employee's tasks page that shows this month's tasks.
        tr("هذا الشهر")};
    // A label's position is the tab number passed to setCurrentTab(), so the labels must stay in
    // the order of the tabs that _shownTabs() returns.
    for (int tab = 0; tab < labels.size(); ++tab) {
        auto *button = flatButton(labels.at(tab), u"periodTab%1"_s.arg(tab), track);
        const bool selected = tab == _tab;
        button->setFont(appFontFor(labels.at(tab), pxFont(14), selected ? QFont::Bold : QFont::Medium));
        // The primary colour at alpha 31 of 255, about 12 percent, so the selected tab gets a pale
        // fill behind its text.
        const QColor tint(AppColors::primary().red(), AppColors::primary().green(), AppColors::primary().blue(), 31);
        if (selected) {
            kit::makeFilled(button, tint, px(10));
            kit::setPadding(button, QSize(0, 1));
        }
        kit::setTextColour(button, selected ? AppColors::primary() : AppColors::bodyText());
        connect(button, &QPushButton::clicked, this, [this, tab] { setCurrentTab(tab); });
        layout->addWidget(button, 1);
    }
    return bar;
}

QWidget *EmployeeTasksPage::_buildChips(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(u"statusChips"_s);
    strip->setFixedHeight(px(48));
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(px(16), 0, px(16), 0);
    layout->setSpacing(px(4));
    //: A text of the employee tasks page.
    const QStringList labels {tr("الكل"),
        //: The chip of the employee's tasks page that shows only the tasks in progress.
        tr("قيد التنفيذ"),
        //: The chip of the employee's tasks page that shows only the finished tasks.
        tr("مكتملة")};
    const int selectedIndex = _controller->statusFilterIndex.get();
    // _shownStatusFilter outlives the strip, so a refill knows which chip was selected before. The
    // first fill has no earlier value and uses the current one, which means no slide; a refill
    // with the same filter does not slide either.
    const int from = _shownStatusFilter.value_or(selectedIndex);
    _shownStatusFilter = selectedIndex;
    // The range check covers chips.at(from) further down; the new index gets its own check before
    // the animation is made. Going from chip 0 to chip 2 slides, from 2 to 2 does not.
    const bool slides = from != selectedIndex && from >= 0 && from < labels.size();
    const auto chipLook = [](QPushButton *chip, bool selected, bool underlined) {
        kit::makeTextButton(chip, selected ? AppColors::primary() : AppColors::bodyText(), QSize(10, 6));
        kit::setUnderline(chip, underlined ? px(2) : 0);
    };
    QList<QPushButton *> chips;
    for (int index = 0; index < labels.size(); ++index) {
        const bool selected = index == selectedIndex;
        auto *chip = flatButton(labels.at(index), u"statusChip%1"_s.arg(index), strip);
        chip->setFont(appFontFor(labels.at(index), pxFont(14), selected ? QFont::Bold : QFont::Medium));
        // During a slide the selected chip starts without its own underline, otherwise it would
        // show beside the moving one.
        chipLook(chip, selected, selected && !slides);
        connect(chip, &QPushButton::clicked, this,
            [controller = _controller, index] { controller->setStatusFilter(index); });
        layout->addWidget(chip);
        chips.append(chip);
    }
    // With the employee role there is no choice of employee, so the chip that filters by one is
    // left out.
    if (!_controller->isEmployeeRole())
        layout->addWidget(_buildEmployeeChip(strip));
    layout->addStretch(1);
    // An index outside the labels selects no chip, so there is nothing to slide to and the strip
    // is returned as it is.
    if (!slides || selectedIndex < 0 || selectedIndex >= chips.size())
        return strip;

    // The 2-unit underline slides from the chip selected before over 180 ms, then the chip carries it again.
    auto *underline = new QFrame(strip);
    underline->setObjectName(u"statusChipUnderline"_s);
    kit::paintCard(underline, {AppColors::primary(), QColor(), 0, 0});
    // Stays hidden until the first animation step has given it a place and a width.
    underline->hide();
    auto *slide = new QVariantAnimation(underline);
    slide->setObjectName(u"statusChipUnderlineSlide"_s);
    slide->setDuration(kChipUnderlineMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    QPointer<QPushButton> source = chips.at(from);
    QPointer<QPushButton> target = chips.at(selectedIndex);
    connect(slide, &QVariantAnimation::valueChanged, underline, [underline, source, target](const QVariant &value) {
        if (!source || !target)
            return;
        const double t = value.toDouble();
        // The chips' positions are read at each step, so a layout change during the slide is
        // followed. From a chip at x 100, 40 wide, to one at x 20, 60 wide, the underline at t 0.5
        // is at x 60 and 50 wide.
        const double x = source->x() + (target->x() - source->x()) * t;
        const double width = source->width() + (target->width() - source->width()) * t;
        // QRect's bottom() is one less than top plus height. Adding 1 gives the chip's lower edge,
        // and the underline fills the last px(2) above it.
        underline->setGeometry(qRound(x), target->geometry().bottom() + 1 - px(2), qRound(width), px(2));
        underline->show();
    });
    connect(slide, &QVariantAnimation::finished, underline, [underline, target, chipLook] {
        underline->hide();
        if (target)
            chipLook(target, true, true);
    });
    // The chips have their places once the strip is laid out.
    QTimer::singleShot(0, slide, [slide] { slide->start(); });
    return strip;
}

QWidget *EmployeeTasksPage::_buildEmployeeChip(QWidget *parent)
{
    // Read with get(), so setting or clearing the filter refills the chips and swaps the parts
    // below.
    const bool filtered = _controller->employeeFilterId.get().has_value();
    auto *chip = new QWidget(parent);
    chip->setObjectName(u"employeeChip"_s);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(2));
    //: A label of the employee tasks page.
    const QString label = tr("الموظف");
    auto *button = flatButton(label, u"employeeChipButton"_s, chip);
    const QColor personColour = filtered ? AppColors::primary() : AppColors::mutedText();
    button->setIcon(QIcon(assetIcon(u"person"_s, personColour, px(18), devicePixelRatioF())));
    button->setIconSize(QSize(px(18), px(18)));
    kit::makeTextButton(button, AppColors::bodyText(), QSize(8, 6));
    connect(button, &QPushButton::clicked, this, [this] { platform::detach(this, _pickEmployee()); });
    row->addWidget(button);
    // The button is followed by one of two parts: a chevron while no employee is chosen, or a
    // button that clears the filter once one is.
    if (!filtered)
        row->addWidget(iconLabel(u"chevron_down"_s, AppColors::bodyText(), px(16), chip));
    if (filtered) {
        auto *clear = new QPushButton(chip);
        clear->setObjectName(u"employeeChipClear"_s);
        clear->setCursor(Qt::PointingHandCursor);
        clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(14), devicePixelRatioF())));
        clear->setIconSize(QSize(px(14), px(14)));
        kit::makeTextButton(clear, QColor(), QSize(2, 2));
        connect(clear, &QPushButton::clicked, this, [controller = _controller] { controller->clearEmployeeFilter(); });
        row->addWidget(clear);
    }
    return chip;
}

// Opens the employee sheet and waits for its answer as a coroutine. The chosen id goes to the
// controller, and the page then changes through employeeFilterId like after any other filter
// change.
QCoro::Task<> EmployeeTasksPage::_pickEmployee()
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Without a navigator there is nowhere to show the sheet, and with no employees there is
    // nothing to pick, so the click does nothing.
    if (!navigator || !_controller || _controller->employees.get().isEmpty())
        co_return;
    QList<EmployeePickerOption> options;
    for (const EmployeeTasksEmployeeOption &employee : _controller->employees.get())
        options.append({employee.id, employee.name, employee.jobTitle, std::nullopt});
    // The page may be destroyed while the sheet is open. After the co_await no member may be
    // touched until this pointer has been checked.
    QPointer self(this);
    // As a child of the page, the source goes with it if the page is destroyed first. Otherwise it
    // is released below after the pick, or one more would stay with the page for each time the
    // sheet is opened.
    auto *source = new EmployeeTasksPickerSource(std::move(options), this);
    EmployeePickerSheet::Options sheet;
    //: A text of the employee tasks page.
    sheet.texts = {tr("اختيار الموظف"),
        //: The button that closes the sheet picking the employee whose tasks the tasks page shows.
        tr("إغلاق"), tr("بحث عن موظف"), {}, {}, tr("لا يوجد نتائج"), {}, {}};
    // The sheet offers no row for all employees; the filter is removed with the chip's clear
    // button instead.
    sheet.allRow = false;
    const std::optional<EmployeePickerOption> picked = co_await EmployeePickerSheet::pick(*navigator, source, sheet);
    if (!self)
        co_return;
    source->deleteLater();
    // Without a pick the current filter stays as it was.
    if (picked && _controller)
        _controller->setEmployeeFilter(picked->id);
}

QWidget *EmployeeTasksPage::_buildTabBody(int tab, const EmployeeTaskTab &shown, QWidget *parent)
{
    // List and message are both wrapped in PullToRefresh, so an empty or failed tab can be pulled
    // to load again just like a filled one.
    if (!shown.tasks.isEmpty())
        return new platform::PullToRefresh(_buildTabList(tab, shown, parent), _refresh, parent);
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(u"employeeTasksState%1"_s.arg(tab));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, _buildTabState(scroll));
    return new platform::PullToRefresh(scroll, _refresh, parent);
}

QListView *EmployeeTasksPage::_buildTabList(int tab, const EmployeeTaskTab &shown, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(u"employeeTasksList%1"_s.arg(tab));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows laid out before the vertical bar showed are as wide as the list was then: never a sideways scroll.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Headers and cards share the list, so the view must not take one row's height for all of
    // them.
    list->setUniformItemSizes(false);
    kit::seeThrough(list);
    // Model and delegate are children of the list, so they go with it when a new build replaces
    // the page's content.
    auto *model = new EmployeeTasksListModel(list);
    list->setModel(model);
    auto *delegate = new EmployeeTaskCardDelegate(list);
    list->setItemDelegate(delegate);
    _lists.at(std::size_t(tab)) = list;
    model->setTab(shown, _controller->anchorDay.peek());
    connect(delegate, &EmployeeTaskCardDelegate::thumbnailTapped, this,
        [](const QString &url) { showNetworkImagePreviewDialog(url); });
    connect(list, &QListView::clicked, this, [controller = _controller, model, delegate](const QModelIndex &index) {
        // A tap on the proof photo also arrives here as a click on its row. The delegate is asked
        // first, so that the tap opens the preview and not the task as well.
        if (delegate->takeThumbnailTap(index))
            return;
        if (!controller || index.data(EmployeeTasksListModel::IsHeaderRole).toBool())
            return;
        // The position is read at the moment of the click, because updates renumber it. A header
        // would give -1 here, which is why headers are turned away above.
        const int taskIndex = index.data(EmployeeTasksListModel::TaskIndexRole).toInt();
        platform::detach(controller, controller->openTask(model->tasks().at(taskIndex)));
    });
    return list;
}

// Loading comes before an error, and an error before the empty message, so a reload after a
// failure shows the ring and not the old error. The choice depends on the controller alone and not
// on the tab.
QWidget *EmployeeTasksPage::_buildTabState(QWidget *parent)
{
    const std::optional<QString> error = _controller->errorText.peek();
    auto *state = new QWidget(parent);
    auto *layout = new QVBoxLayout(state);
    if (_controller->loading.peek()) {
        auto *box = new QWidget(state);
        // The ring is centred in a box 45 percent as high as the window, 360 units for a height of
        // 800, with the stretch below taking the rest. The height is worked out once, when the
        // message is built.
        box->setFixedHeight(qRound(0.45 * platform::ViewEnvironment::instance().windowSize().height()));
        auto *centre = new QVBoxLayout(box);
        auto *ring = new platform::ProgressRing(box);
        ring->setObjectName(u"employeeTasksLoading"_s);
        centre->addWidget(ring, 0, Qt::AlignCenter);
        layout->addWidget(box);
        layout->addStretch(1);
    } else if (error) {
        layout->addStretch(1);
        auto *message = new QLabel(*error, state);
        message->setObjectName(u"employeeTasksError"_s);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        kit::setTextColour(message, AppColors::bodyText());
        layout->addWidget(message);
        //: A text of the employee tasks page.
        const QString retryText = tr("إعادة المحاولة");
        auto *retry = new QPushButton(retryText, state);
        retry->setObjectName(u"employeeTasksRetry"_s);
        // Retrying goes through the same runner as pulling, and so through loadTasks().
        connect(retry, &QPushButton::clicked, this, [runner = _refresh] { runner->start(); });
        layout->addWidget(retry, 0, Qt::AlignHCenter);
        layout->addStretch(1);
    } else {
        // Reached only when loading is over without an error, so the tab has no tasks under the
        // current period and filters.
        const QString emptyText = tr("لا توجد مهام ضمن هذا التصفية");
        auto *message = new QLabel(emptyText, state);
        message->setObjectName(u"employeeTasksEmpty"_s);
        message->setFont(appFontFor(emptyText, pxFont(14)));
        message->setAlignment(Qt::AlignCenter);
        kit::setTextColour(message, AppColors::bodyText());
        layout->addWidget(message, 1);
    }
    return state;
}

} // namespace corvantile

#include "moc_employee_tasks_page.cpp"
