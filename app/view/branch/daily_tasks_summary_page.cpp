/*
 * Lays out the day's tasks as a summary card beside a list column, both drawn from one shared
 * controller. The builders read it with get(), so that a change rebuilds the section that read the
 * value, while the status segments persist and are updated by a signal connection. Taps on a
 * segment or on the employee chip only change the controller's filters, and the new state comes
 * back through those same paths. Retrying a failed load goes through the one refresh runner that
 * the list uses too. The controller can be absent or destroyed, so it is checked before use.
 */
#include "view/branch/daily_tasks_summary_page.h"

#include "controller/tasks/daily_tasks_summary_controller.h"
#include "utils/app_colors.h"
#include "view/branch/daily_attendance_summary_page.h"
#include "view/branch/daily_tasks_picker_source.h"
#include "view/tasks/task_details_page_factory.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/daily_summary_frame.h"
#include "widget/employee_picker_sheet.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"
#include "widget/summary_segment.h"
#include "widget/tap_tile.h"
#include "widget/task_assignee_avatar.h"

#include "platform/bar_chart.h"
#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::DailyTasksSummaryPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using dailysummary::text;
using platform::px;

namespace {

const QColor kFilterUnselected = AppColors::bodyText();

// Fills an item the way a loaded one would be, with the icon derived from the status. The index
// makes the ids differ: 0 gives "_sk0" and 4 gives "_sk4".
DailyTaskItem skeletonRow(int index, const QString &title, DailyTaskStatus status, const QString &due)
{
    DailyTaskItem item;
    item.taskId = u"_sk"_s + QString::number(index);
    item.employeeId = u"_"_s;
    item.title = title;
    item.status = status;
    item.assigneeName = u"اسم المنفّذ"_s;
    item.dueLabel = due;
    item.icon = DailyTasksSummaryController::iconFor(status);
    return item;
}

} // namespace

// Members are initialised in the order the header declares them, so _controller is already set
// when the picker source receives it. Moving _pickerSource above it there would pass on an unset
// pointer.
DailyTasksSummaryPage::DailyTasksSummaryPage(QWidget *parent)
    : platform::View(parent)
    , _controller(platform::ControllerRegistry::instance().find<DailyTasksSummaryController>())
    , _shimmer(DailyAttendanceSummaryPage::dataSkeletonEffect(this))
    , _pickerSource(new DailyTasksPickerSource(_controller, this))
    , _summaryPlace(new ScrollPlace(this))
    , _listPlace(new ScrollPlace(this))
{
    setObjectName(u"dailyTasksSummaryPage"_s);
    // Set on the page itself, so its child widgets are mirrored whatever direction the application
    // uses.
    setLayoutDirection(Qt::RightToLeft);
    // The refresh lambda holds a guarded copy instead of the page. If the controller has been
    // destroyed by the time a refresh starts, the task ends without loading anything.
    QPointer<DailyTasksSummaryController> controller = _controller;
    _refresh = new platform::RefreshRunner(
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->loadFromApi();
        },
        this);
    // The segments stay and change their look, so the change is seen at once and can be animated.
    if (_controller)
        connect(&_controller->statusFilter, &platform::ObservableBase::changed, this,
            &DailyTasksSummaryPage::_syncSegments);
}

DailyTasksSummaryPage::~DailyTasksSummaryPage() = default;

void DailyTasksSummaryPage::build(QWidget *content)
{
    // _listColumn() appends new segments on each build. Pointers left from an earlier build would
    // make _syncSegments() touch widgets that may be gone and would shift the indexes it compares
    // with the filter.
    _segments.clear();
    dailysummary::buildPage(
        content, tr("ملخص المهام اليومية"), [this](QWidget *summary) { _buildSummaryCard(summary); },
        [this] { return _listColumn(); }, _summaryPlace);
}

// Gives the label and the two colours that a task card uses for both its badge and its icon tile.
DailyTasksSummaryPage::BadgeStyle DailyTasksSummaryPage::badgeStyleFor(DailyTaskStatus status)
{
    switch (status) {
    case DailyTaskStatus::inProgress:
        //: A text of the daily tasks summary page.
        return {tr("قيد التنفيذ"), AppColors::mix(Qt::white, AppColors::primary(), 0.12), AppColors::primary()};
    // A paused task carries the same word that the summary card puts on overdueCount().
    case DailyTaskStatus::paused:
        //: A text of the daily tasks summary page.
        return {tr("متأخرة"), AppColors::redTint(), AppColors::redDark()};
    case DailyTaskStatus::completed:
        //: A text of the daily tasks summary page.
        return {tr("مكتملة"), AppColors::greenTint(), AppColors::greenDark()};
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    // With no default label, a compiler can still warn when a new status is not handled.
    case DailyTaskStatus::pending:
        break;
    }
    //: A text of the daily tasks summary page.
    return {tr("لم تبدأ"), AppColors::subtleBorder(), AppColors::bodyText()};
}

// One row for each status, with inProgress used twice. _taskCard() lays boxes where these texts
// would stand, so the wording is not shown; the taskId is set as a property on the card.
QList<DailyTaskItem> DailyTasksSummaryPage::skeletonTaskRows()
{
    using S = DailyTaskStatus;
    return {skeletonRow(0, u"مراجعة المهام المفتوحة"_s, S::inProgress, u"اليوم — ٣:٠٠ م"_s),
        skeletonRow(1, u"متابعة التحديثات اليومية"_s, S::pending, u"اليوم — ٥:٠٠ م"_s),
        skeletonRow(2, u"إكمال التقرير الأسبوعي"_s, S::completed, u"اليوم — ١:٠٠ م"_s),
        skeletonRow(3, u"تنسيق اجتماع الفريق"_s, S::paused, u"أمس — ٦:٠٠ م"_s),
        skeletonRow(4, u"تحديث بيانات العملاء"_s, S::inProgress, u"اليوم — ٧:٣٠ م"_s)};
}

void DailyTasksSummaryPage::_buildSummaryCard(QWidget *content)
{
    QWidget *card = dailysummary::summaryCard(u"tasksSummaryCard"_s, content);
    // The cast is unchecked and relies on summaryCard() installing a QVBoxLayout.
    // _buildCompletion() and _buildTiles() make the same assumption about this card.
    auto *inside = static_cast<QVBoxLayout *>(card->layout());
    if (!_controller)
        return;
    (void)_controller->items.get();
    (void)_controller->employeeFilterId.get();
    // The results of the two reads above are dropped on purpose. The totals and counts further
    // down come from plain methods, so these reads are what ties the card to the items and the
    // employee filter. They stand before the early returns so that a failed or loading card is
    // tied to them too.
    const LoadState &state = _controller->summaryLoad.get();
    // The retry callback is handed to other widgets, so it holds a guarded pointer and does
    // nothing once the runner is gone.
    const QPointer<platform::RefreshRunner> refresh = _refresh;
    const auto retry = [refresh] {
        if (refresh)
            refresh->start();
    };
    const bool loading = _controller->isLoading.get();
    // A retry sets isLoading while the earlier failure may still be recorded. Testing both lets
    // the skeleton replace the failure view as soon as the new load runs.
    if (state.isFailed() && !loading) {
        // No figures stand for a load that failed.
        QWidget *failure = loadFailure(state.failure, retry, card);
        failure->setObjectName(u"tasksSummaryLoadFailure"_s);
        inside->addWidget(failure);
        return;
    }
    // A stale state keeps its figures: the bar is added above them and the build goes on, unlike
    // the failure case, which stops. It also stays above the skeleton during a reload.
    if (state.isStale())
        inside->addWidget(notCurrentBar(state.failure, retry, card));
    _buildCompletion(card, loading);
    // _buildCompletion() has already drawn its own loading form, so only the tiles need
    // placeholders here. Returning now keeps the counts from being shown before the load ends.
    if (loading) {
        dailysummary::skeletonTiles(inside, _shimmer, card);
        return;
    }
    // With no tasks there is nothing to divide into shares, so the distribution and the chart are
    // left out. The completion line then says that nothing is due, and the four tiles are still
    // built.
    if (_controller->totalTasks() > 0) {
        //: A label of the daily tasks summary page.
        inside->addWidget(text(tr("توزيع المهام"), 13, AppColors::secondaryText(), QFont::Bold, card));
        //: A text of the daily tasks summary page.
        const QList<DailySummaryCount> counts {{_controller->completedCount(), AppColors::success(), tr("مكتملة")},
            //: A text of the daily tasks summary page.
            {_controller->inProgressCount(), AppColors::primary(), tr("قيد التنفيذ")},
            //: A text of the daily tasks summary page.
            {_controller->overdueCount(), AppColors::error(), tr("متأخرة")},
            //: A text of the daily tasks summary page.
            {_controller->pendingCount(), AppColors::mutedText(), tr("لم تبدأ")}};
        // Both views take the same list, so their order, colours and labels cannot drift apart.
        inside->addWidget(dailysummary::distribution(counts, card));
        inside->addWidget(dailysummary::statusBarChart(counts, card));
    }
    _buildTiles(card);
}

void DailyTasksSummaryPage::_buildCompletion(QWidget *card, bool loading)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(px(14));
    // The row joins the card before the loading check, so the placeholder and the real figures
    // take the same place.
    static_cast<QVBoxLayout *>(card->layout())->addLayout(row);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(8));
    if (loading) {
        dailysummary::skeletonRatio(row, lines, _shimmer, card);
        return;
    }
    // The stretches before and after the texts centre them vertically beside the ring.
    row->addWidget(dailysummary::completionRing(_controller->percentRounded(), _controller->completionRate(), card));
    lines->addStretch();
    lines->addWidget(text(tr("نسبة الإنجاز اليومي"), 15, AppColors::titleText(), 800, card));
    const int total = _controller->totalTasks();
    // Digits around a slash would be reordered in right-to-left text. The leading mark keeps them
    // in reading order: 3 completed out of 8 gives "3 / 8", not "8 / 3".
    const QString counted = dailysummary::kLeftToRightMark + QString::number(_controller->completedCount()) + u" / "_s
        + QString::number(total);
    //: A label of the daily tasks summary page.
    QLabel *ratio = text(total > 0 ? tr("مكتملة %1").arg(counted) : tr("لا مهام مستحقة اليوم بعد"), 13,
        AppColors::bodyText(), QFont::Medium, card);
    ratio->setObjectName(u"tasksCompletionLine"_s);
    lines->addWidget(ratio);
    // Drawn from the same rate as the ring, so the two show the same progress.
    lines->addWidget(dailysummary::progressLine(_controller->completionRate(), card));
    lines->addStretch();
    row->addLayout(lines, 1);
}

void DailyTasksSummaryPage::_buildTiles(QWidget *card)
{
    // Columns are mirrored in a right-to-left layout, so column 0 is on the right. Completed is at
    // the top right with overdue below it, and in progress is at the top left with pending below
    // it.
    auto *grid = new QGridLayout;
    grid->setSpacing(px(10));
    const auto tile = [card](int value, const QString &label, const QColor &background, const QString &icon,
                          const QColor &iconColour) {
        return dailysummary::countTile(
            QString::number(value), label, AppColors::titleText(), background, card, icon, iconColour);
    };
    //: A text of the daily tasks summary page.
    grid->addWidget(tile(_controller->completedCount(), tr("مكتملة"), AppColors::greenTint(), u"check_circle"_s,
                        AppColors::greenDark()),
        0, 0);
    //: A text of the daily tasks summary page.
    grid->addWidget(tile(_controller->inProgressCount(), tr("قيد التنفيذ"), AppColors::illustrationBg(), u"task_alt"_s,
                        AppColors::primary()),
        0, 1);
    grid->addWidget(
        //: A text of the daily tasks summary page.
        tile(_controller->overdueCount(), tr("متأخرة"), AppColors::redTint(), u"warning_amber"_s, AppColors::redDark()),
        1, 0);
    grid->addWidget(
        //: A text of the daily tasks summary page.
        tile(_controller->pendingCount(), tr("لم تبدأ"), AppColors::pageBackground(), u"bell"_s, AppColors::bodyText()),
        1, 1);
    static_cast<QVBoxLayout *>(card->layout())->addLayout(grid);
}

QWidget *DailyTasksSummaryPage::_listColumn()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    // The header reads the employee filter, so it is a live section of its own. A new filter
    // redraws the chip without recreating the segments beneath it.
    column->addWidget(new LiveSection([this](QWidget *content) { _buildHeader(content); }, box));
    auto *segments = new QHBoxLayout;
    segments->setSpacing(px(6));
    //: A text of the daily tasks summary page.
    const QStringList labels {tr("الكل"), tr("قيد التنفيذ"), tr("مكتملة")};
    // The position in labels is the filter number itself: it is passed to setFilter() and compared
    // with statusFilter in _syncSegments(). The second label, for example, sends 1. Reordering the
    // labels without changing the controller's numbering would select the wrong tasks.
    for (int i = 0; i < labels.size(); ++i) {
        auto *segment = new SummarySegment(labels.at(i), kFilterUnselected, box);
        segment->setObjectName(u"tasksStatusSegment"_s);
        // The tap does not mark the segment. The controller changes statusFilter, and its changed
        // signal runs _syncSegments(), so the look follows the filter even when something else
        // sets it.
        connect(segment, &SummarySegment::tapped, this, [this, i] {
            if (_controller)
                _controller->setFilter(i);
        });
        _segments.append(segment);
        segments->addWidget(segment, 1);
    }
    column->addLayout(segments);
    // The signal reports only later changes, so new segments need the current filter applied once
    // here.
    _syncSegments();

    _list = dailysummary::scrollArea(box);
    _list->setObjectName(u"tasksSummaryList"_s);
    // The stretch of 1 gives the list the height left over by the header and the segments.
    column->addWidget(dailysummary::refreshingList(
                          _list, [this](QWidget *content) { _buildList(content); }, _refresh, _listPlace),
        1);
    return box;
}

void DailyTasksSummaryPage::_buildHeader(QWidget *content)
{
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(px(2));
    //: A label of the daily tasks summary page.
    titles->addWidget(text(tr("مهام اليوم"), 16, AppColors::titleText(), 800, content));
    titles->addWidget(
        text(tr("ما يستحق تنفيذه اليوم حسب تقويم بغداد لموعد الاستحقاق"), 12, AppColors::bodyText(), 500, content));
    row->addLayout(titles, 1);
    // A missing id and an id of blanks both mean no filter: the first becomes an empty string, and
    // the second is trimmed to one. Only an active filter colours the person icon and adds the
    // clear button.
    const bool active = _controller && !_controller->employeeFilterId.get().value_or(QString()).trimmed().isEmpty();
    auto *chip = new TapTile(content);
    chip->setObjectName(u"dailyTasksEmployeeChip"_s);
    chip->setProperty("active", active);
    kit::paintCard(chip, {AppColors::surface(), AppColors::border(), px(12), 1});
    auto *line = new QHBoxLayout(chip);
    line->setContentsMargins(px(10), px(8), px(10), px(8));
    line->setSpacing(px(6));
    auto *person = new QLabel(chip);
    person->setPixmap(
        assetIcon(u"person"_s, active ? AppColors::primary() : AppColors::mutedText(), px(18), devicePixelRatioF()));
    line->addWidget(person);
    //: A label of the daily tasks summary page.
    line->addWidget(text(tr("الموظف"), 13, AppColors::secondaryText(), QFont::Bold, chip));
    auto *arrow = new QLabel(chip);
    arrow->setPixmap(assetIcon(u"chevron_down"_s, AppColors::bodyText(), px(16), devicePixelRatioF()));
    line->addWidget(arrow);
    if (active) {
        // The button sits inside the chip but handles its own click, so clearing the filter does
        // not open the picker as well.
        auto *clear = new QPushButton(chip);
        clear->setObjectName(u"clearDailyTasksEmployee"_s);
        clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(14), devicePixelRatioF())));
        clear->setFixedSize(px(22), px(22));
        kit::makeOutlined(clear, {AppColors::subtleBorder(), QColor(), px(11), 0});
        connect(clear, &QPushButton::clicked, this, [this] {
            if (_controller)
                _controller->clearEmployeeFilter();
        });
        line->addWidget(clear);
    }
    // A slot cannot await the coroutine, so the task is handed to detach() and runs on after the
    // tap returns.
    connect(chip, &TapTile::tapped, this, [this] { platform::detach(this, pickEmployee()); });
    row->addWidget(chip, 0, Qt::AlignTop);
}

QCoro::Task<> DailyTasksSummaryPage::pickEmployee()
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Nothing has been awaited yet, so the members can be used directly. A hidden page does not
    // open a sheet over whatever is shown in its place.
    if (!navigator || !_controller || !isVisible())
        co_return;
    // The page can be destroyed while the sheet is open, and the coroutine would then resume with
    // a dangling this.
    QPointer self(this);
    EmployeePickerSheet::Options options;
    //: A text of the daily tasks summary page.
    options.texts = {tr("اختيار الموظف"),
        //: The button that closes the sheet picking the employee whose tasks the day's tasks summary shows.
        tr("إغلاق"), tr("بحث عن موظف"), tr("جارٍ تحميل الموظفين..."), tr("لا يوجد موظفون في هذا الفرع."),
        tr("لا توجد نتائج"), tr("الكل"), tr("عرض كل المهام")};
    options.allRowWithNoResult = true;
    const std::optional<EmployeePickerOption> picked
        = co_await EmployeePickerSheet::pick(*navigator, _pickerSource, std::move(options));
    // self has to be tested first, because _controller is a member of the page and must not be
    // read once the page is gone.
    if (!self || !_controller)
        co_return;
    // A result without an employee removes the filter, including one that was set before the sheet
    // opened.
    if (picked)
        _controller->setEmployeeFilter(picked->id);
    else
        _controller->clearEmployeeFilter();
}

void DailyTasksSummaryPage::_syncSegments()
{
    if (!_controller)
        return;
    // The read uses peek() because the connection made in the constructor already reports each
    // change. Filters 0 to 2 select exactly one segment; any other value would leave all three
    // unselected.
    for (int i = 0; i < _segments.size(); ++i)
        _segments.at(i)->setSelected(i == _controller->statusFilter.peek());
}

void DailyTasksSummaryPage::_buildList(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, px(4), 0, px(4));
    column->setSpacing(px(12));
    if (!_controller)
        return;
    (void)_controller->items.get();
    (void)_controller->statusFilter.get();
    (void)_controller->employeeFilterId.get();
    // The three reads above come before the branches so that the list is tied to them during
    // loading as well, when filteredItems() is not called.
    if (_controller->isLoading.get()) {
        for (const DailyTaskItem &item : skeletonTaskRows())
            column->addWidget(_taskCard(item, true, content));
    } else if (const QList<DailyTaskItem> items = _controller->filteredItems(); items.isEmpty()) {
        // After a failed load the summary card holds the failure view: no "none" text here.
        if (_controller->summaryLoad.get().isFailed()) {
            // This check is reached only with no items to show, so tasks still held after a failed
            // load remain listed.
            column->addStretch();
            return;
        }
        // The same text serves a day without tasks and a filter that matches none of them.
        QLabel *empty = text(tr("لا توجد مهام مستحقة اليوم في هذا الفلتر"), 14, AppColors::bodyText(), 500, content);
        empty->setObjectName(u"tasksSummaryEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        column->addSpacing(px(40));
        column->addWidget(empty);
    } else {
        // items was declared in the condition above and stays in scope for this branch, so the
        // filter runs once for each build.
        for (const DailyTaskItem &item : items)
            column->addWidget(_taskCard(item, false, content));
    }
    // Takes the spare height so that a few cards stay at the top instead of spreading out.
    column->addStretch();
}

// Builds the loaded card and its placeholder with one set of margins, divider and columns, so the
// layout shifts little when the data arrives. Only a loaded card responds to taps.
QWidget *DailyTasksSummaryPage::_taskCard(const DailyTaskItem &item, bool skeleton, QWidget *parent)
{
    auto *card = new TapTile(parent);
    card->setObjectName(skeleton ? u"taskSkeletonCard"_s : u"taskSummaryCard"_s);
    card->setProperty("taskId", item.taskId);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(16), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(10));
    // Sizes are given in design units and scaled here. The boxes share the page's one shimmer
    // effect.
    const auto placeholder = [this, card](int width, int height) {
        auto *box = new platform::SkeletonBox(_shimmer, px(6), card);
        box->setFixedSize(px(width), px(height));
        return box;
    };
    auto *top = new QHBoxLayout;
    auto *heading = new QVBoxLayout;
    heading->setSpacing(px(6));
    const BadgeStyle badge = badgeStyleFor(item.status);
    if (skeleton) {
        heading->addWidget(placeholder(70, 18));
        heading->addWidget(placeholder(180, 14));
    } else {
        QLabel *status = text(badge.label, 11, badge.text, QFont::Bold, card);
        status->setObjectName(u"taskStatusBadge"_s);
        kit::paintBadge(status, {badge.background, QColor(), px(8), 0}, QSize(px(8), px(2)));
        // Qt swaps plain AlignRight to the left in a right-to-left layout. AlignAbsolute turns
        // that off and keeps the badge at the right edge, where the title starts.
        heading->addWidget(status, 0, Qt::AlignRight | Qt::AlignAbsolute);
        heading->addWidget(text(item.title, 14, AppColors::titleText(), 700, card));
    }
    top->addLayout(heading, 1);
    if (skeleton) {
        top->addWidget(placeholder(40, 40));
    } else {
        // A tile of its own so that a tap on it stays here and does not open the task.
        auto *tile = new TapTile(card);
        tile->setObjectName(u"taskIconTile"_s);
        tile->setFixedSize(px(40), px(40));
        kit::paintCard(tile, {badge.background, QColor(), px(12), 0});
        auto *icon = new QLabel(tile);
        icon->setPixmap(assetIcon(item.icon, badge.text, px(22), devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        (new QHBoxLayout(tile))->addWidget(icon);
        top->addWidget(tile, 0, Qt::AlignTop);
    }
    column->addLayout(top);
    auto *divider = new QWidget(card);
    // A plain 1 and not px(1), so the line keeps its thickness at any design scale.
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::sectionDivider(), QColor(), 0, 0});
    column->addWidget(divider);
    auto *bottom = new QHBoxLayout;
    auto *who = new QVBoxLayout;
    who->setSpacing(px(4));
    auto *when = new QVBoxLayout;
    when->setSpacing(px(4));
    if (skeleton) {
        who->addWidget(placeholder(120, 14));
        when->addWidget(placeholder(80, 14));
    } else {
        who->addWidget(text(tr("تنفذ من قبل"), 11, AppColors::mutedText(), 500, card));
        auto *assignee = new QHBoxLayout;
        assignee->setSpacing(px(8));
        assignee->addWidget(new TaskAssigneeAvatar(item.assigneeName, item.assigneeImageUrl, 16, card));
        assignee->addWidget(text(item.assigneeName, 13, AppColors::secondaryText(), 600, card), 1);
        who->addLayout(assignee);
        //: A label of the daily tasks summary page.
        when->addWidget(text(tr("ينتهي عند"), 11, AppColors::mutedText(), 500, card));
        QLabel *due = text(item.dueLabel, 13, AppColors::secondaryText(), 600, card);
        due->setObjectName(u"taskDueLabel"_s);
        when->addWidget(due);
        // item is a reference that need not outlive this call, while the tap comes later. The
        // lambda therefore keeps its own copies of the two strings.
        const QString taskId = item.taskId;
        const QString assigneeName = item.assigneeName;
        // Without a current navigator the tap is ignored. The push is detached with the navigator
        // as its context and not this page.
        connect(card, &TapTile::tapped, this, [taskId, assigneeName] {
            if (platform::Navigator *navigator = platform::Navigator::current())
                platform::detach(
                    navigator, navigator->pushPage(taskDetailsPage(), taskDetailsArguments(taskId, assigneeName)));
        });
    }
    // The assignee side takes the spare width, and the due date keeps only what it needs.
    bottom->addLayout(who, 1);
    bottom->addLayout(when);
    column->addLayout(bottom);
    return card;
}

} // namespace corvantile

#include "moc_daily_tasks_summary_page.cpp"
