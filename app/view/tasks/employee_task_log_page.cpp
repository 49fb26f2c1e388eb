/*
 * Lays out one employee's task history: a top bar, a panel with period filters and figures, and
 * the list of tasks. build() takes the visible rows from the controller once and feeds both the
 * model and the summary with them, so figures and list cover the same tasks. The tiles, the
 * calendar, the retry and the pull all act on the controller, and the page is rebuilt from its
 * values. Widgets are made anew in each build, while the model and _shownPeriod live on in the
 * page and carry over from one build to the next.
 */
#include "view/tasks/employee_task_log_page.h"

#include "controller/tasks/employee_task_log_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/app_time_format.h"
#include "view/tasks/task_details_page_factory.h"
#include "view/tasks/task_log_card_delegate.h"
#include "view/tasks/task_log_list_model.h"
#include "view/tasks/task_period_filter_tile.h"
#include "view/tasks/task_reading_parts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/daily_summary_charts.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

// The employee is moved into the controller, which is asked for it from then on. The model belongs
// to the page and not to a build, so it is filled again each time instead of being replaced.
// start() comes last, when the page is set up.
EmployeeTaskLogPage::EmployeeTaskLogPage(TaskHistoryEmployeeData employee, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeTaskLogController(std::move(employee), this))
    , _model(new TaskLogListModel(this))
{
    setObjectName(u"employeeTaskLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    _controller->start();
}

EmployeeTaskLogPage::~EmployeeTaskLogPage() = default;

// Turns a navigation argument into a page. The type is compared first because QVariant::value()
// gives a default-made object on a mismatch; an empty or foreign argument gets the placeholder
// employee instead. The page is made without a parent, so the caller takes it over.
platform::PageBuilder EmployeeTaskLogPage::builder()
{
    return [](const QVariant &argument) -> QWidget * {
        if (argument.userType() == qMetaTypeId<TaskHistoryEmployeeData>())
            return new EmployeeTaskLogPage(argument.value<TaskHistoryEmployeeData>());
        return new EmployeeTaskLogPage(TaskHistoryEmployeeData::placeholder());
    };
}

// The order matters in two places: the model has to be filled before the list panel is built,
// since that panel asks it whether it is empty, and _shownPeriod may change only after the filter
// tiles have read it.
void EmployeeTaskLogPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_buildTopBar(content));
    const QList<TaskListRow> visible = _controller->visible();
    // Read for the rebuild: the figures and the list follow the tasks, the period and the anchor.
    (void)_controller->tasks.get();
    (void)_controller->period.get();
    (void)_controller->anchorDate.get();
    _model->setRows(visible, _controller->employee().displayName, _controller->profileImageUrl.get());
    auto *body = new QWidget(content);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(px(20), px(16), px(20), px(16));
    row->setSpacing(px(16));
    // The panels share the width 5 to 7: of 1200 to divide, the summary gets 500 and the list 700.
    row->addWidget(_buildTaskPeriodSummaryPanel(summarizeTaskPeriod(visible), body), 5);
    row->addWidget(_buildTaskLogPanel(body), 7);
    column->addWidget(body, 1);
    // Remembers the period for the next build, whose tiles compare it with the period chosen by
    // then. Set any earlier, it would equal the new choice and the change would be lost.
    _shownPeriod = _controller->period.peek();
}

// Stays the same whether or not the tasks have loaded: the name and job come from the employee
// handed to the page, the picture and the anchor day from the controller.
QWidget *EmployeeTaskLogPage::_buildTopBar(QWidget *parent)
{
    const TaskHistoryEmployeeData &employee = _controller->employee();
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"taskLogBar"_s);
    bar->setProperty(kit::kKindProperty, u"header"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(12), px(10), px(16), px(10));
    row->setSpacing(px(12));
    row->addWidget(CorvantileAppBar::leadingBack({}, bar));
    row->addWidget(taskreading::personPicture(_controller->profileImageUrl.get(), 52, -1, bar));
    auto *stack = new QVBoxLayout;
    stack->setSpacing(px(2));
    QLabel *name = wrappedLabel(employee.displayName, 17, QFont::ExtraBold, AppColors::appBarTitle(), bar);
    name->setObjectName(u"logEmployeeName"_s);
    stack->addWidget(name);
    QLabel *job = wrappedLabel(employee.jobTitle, 13, QFont::Normal, AppColors::bodyText(), bar);
    job->setObjectName(u"logJobTitle"_s);
    stack->addWidget(job);
    const QDate anchor = _controller->anchorDate.get().toQDate();
    // The date needs a time to become a QDateTime, and noon is used because midnight does not
    // exist in some zones on the day daylight saving begins.
    QLabel *anchorLine = wrappedLabel(
        //: Stays Arabic in the Kurdish interface too.
        tr("مرجع الفترة: %1").arg(AppTimeFormat::ymdSlash(QDateTime(anchor, QTime(12, 0)), false)), 12, QFont::Normal,
        AppColors::mutedText(), bar);
    anchorLine->setObjectName(u"anchorLine"_s);
    stack->addWidget(anchorLine);
    row->addLayout(stack, 1);
    auto *calendar = new QToolButton(bar);
    calendar->setObjectName(u"anchorCalendarButton"_s);
    //: A name a screen reader reads of the employee task log page.
    calendar->setAccessibleName(tr("اختيار يوم"));
    // The button has only an icon, so the accessible name doubles as its tooltip and the two
    // cannot drift apart.
    calendar->setToolTip(calendar->accessibleName());
    calendar->setIcon(QIcon(assetIcon(u"calendar_today"_s, AppColors::primary(), px(20), 2.0)));
    calendar->setFixedSize(px(40), px(40));
    kit::makeIconButton(calendar, {AppColors::surface(), AppColors::border(), px(10)});
    connect(calendar, &QToolButton::clicked, this,
        [controller = _controller] { platform::detach(controller, controller->pickAnchorDate()); });
    row->addWidget(calendar);
    return bar;
}

// The filters come before the loading check, so a period can be chosen while the first answer is
// still awaited. The figures below them depend on that answer.
QWidget *EmployeeTaskLogPage::_buildTaskPeriodSummaryPanel(const TaskPeriodSummary &summary, QWidget *parent)
{
    QVBoxLayout *column = nullptr;
    QWidget *box = taskreading::borderedCard(u"summaryPanel"_s, 16, parent, &column);
    column->addWidget(wrappedLabel(
        //: A label of the employee task log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("ملخص الفترة"), 17, QFont::ExtraBold, AppColors::appBarTitle(), box));
    auto *scroll = new QScrollArea(box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    kit::seeThrough(scroll);
    auto *inner = new QWidget(scroll);
    auto *stack = new QVBoxLayout(inner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(px(14));
    stack->addWidget(_buildTaskPeriodFilters(inner));
    // No figures before the first answer: zeros would read as a period without tasks.
    if (!_controller->listLoad.get().isShown()) {
        // This early exit has to finish the layout just as the normal end does: without these
        // steps the filters would never be put into the scroll area, nor the scroll area into the
        // panel.
        stack->addStretch(1);
        kit::setSeeThroughWidget(scroll, inner);
        column->addWidget(scroll, 1);
        return box;
    }
    stack->addWidget(_buildSummaryCard(summary, inner));
    QLabel *advice = wrappedLabel(summary.advice(), 13, QFont::Medium, AppColors::secondaryText(), inner);
    advice->setObjectName(u"periodAdvice"_s);
    stack->addWidget(advice);
    //: A label of the employee task log page.
    //: Stays Arabic in the Kurdish interface too.
    const QString completedLabel = tr("مكتملة");
    //: A label of the employee task log page.
    //: Stays Arabic in the Kurdish interface too.
    const QString inProgressLabel = tr("قيد التنفيذ");
    //: A label of the employee task log page.
    //: Stays Arabic in the Kurdish interface too.
    const QString overdueLabel = tr("متأخرة");
    // With no tasks there are no shares to draw, so the chart is left out; the cards below still
    // show their zeros, which by now are a real answer.
    if (summary.total > 0) {
        stack->addWidget(wrappedLabel(
            //: A label of the employee task log page.
            //: Stays Arabic in the Kurdish interface too.
            tr("توزيع المهام"), 14, QFont::Bold, AppColors::appBarTitle(), inner));
        stack->addWidget(dailysummary::distribution({{summary.completed, AppColors::success(), completedLabel},
                                                        {summary.inProgress, AppColors::blueDark(), inProgressLabel},
                                                        {summary.overdue, AppColors::error(), overdueLabel},
                                                        {summary.notStarted, AppColors::mutedText(),
                                                            //: A text of the employee task log page.
                                                            //: Stays Arabic in the Kurdish interface too.
                                                            tr("لم تبدأ")}},
            inner));
    }
    // The cards repeat the colours and labels of the chart, so each serves as the key to the
    // other; change them in both. Tasks not started have no card and leave the fourth cell empty.
    // With 5 completed, 2 in progress, 1 overdue and 2 not started, the cards read 5, 2 and 1, and
    // only the chart shows the last 2.
    auto *cards = new QGridLayout;
    cards->setSpacing(px(10));
    QWidget *completed = taskreading::statCard(u"completedCard"_s, completedLabel, QString::number(summary.completed),
        AppColors::success(), AppColors::greenMist(), inner);
    QWidget *progress = taskreading::statCard(u"inProgressCard"_s, inProgressLabel, QString::number(summary.inProgress),
        AppColors::blueDark(), AppColors::primaryWash(), inner);
    QWidget *overdue = taskreading::statCard(u"overdueCard"_s, overdueLabel, QString::number(summary.overdue),
        AppColors::error(), AppColors::redTint(), inner);
    cards->addWidget(completed, 0, 0);
    cards->addWidget(progress, 0, 1);
    cards->addWidget(overdue, 1, 0);
    stack->addLayout(cards);
    stack->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    column->addWidget(scroll, 1);
    return box;
}

// Builds one tile per period in two columns. The object names are numbered by position in the
// array, so reordering the periods also renames the tiles.
QWidget *EmployeeTaskLogPage::_buildTaskPeriodFilters(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"periodFilters"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    column->addWidget(wrappedLabel(
        //: A label of the employee task log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الفترة"), 13, QFont::Bold, AppColors::bodyText(), box));
    auto *grid = new QGridLayout;
    grid->setSpacing(px(8));
    const TaskLogPeriod chosen = _controller->period.get();
    constexpr std::array periods {
        TaskLogPeriod::today, TaskLogPeriod::lastThreeDays, TaskLogPeriod::week, TaskLogPeriod::month};
    for (int index = 0; index < int(periods.size()); ++index) {
        const TaskLogPeriod period = periods.at(index);
        // Each tile learns whether it was chosen in the last build and whether it is chosen now.
        // Going from today to week, today's tile gets true and false, the week's false and true,
        // and the other two false twice. In a rebuild with the same period, the chosen tile gets
        // true twice.
        auto *tile
            = new TaskPeriodFilterTile(taskLogPeriodLabel(period), period == _shownPeriod, period == chosen, box);
        tile->setObjectName(u"periodTile%1"_s.arg(index));
        // The period is captured by value because the loop variable is gone by the time of a
        // click. Setting it on the controller is enough: build() reads it and draws the tiles,
        // figures and list again.
        connect(tile, &QAbstractButton::clicked, this,
            [controller = _controller, period] { controller->period.set(period); });
        // Fills row by row: index 1 lands in row 0, column 1, and index 2 in row 1, column 0.
        grid->addWidget(tile, index / 2, index % 2);
    }
    column->addLayout(grid);
    return box;
}

// The ring and the progress line take the same fraction, so they cannot disagree. peek() is enough
// for the period here, as build() has already read it with get().
QWidget *EmployeeTaskLogPage::_buildSummaryCard(const TaskPeriodSummary &summary, QWidget *parent) const
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"summaryCard"_s);
    kit::paintCard(card, {AppColors::pageBackground(), QColor(), px(14), 0});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(12), px(12), px(12), px(12));
    row->setSpacing(px(14));
    row->addWidget(dailysummary::completionRing(
        summary.percent(), summary.fraction(), card, taskLogPeriodLabel(_controller->period.peek())));
    auto *stack = new QVBoxLayout;
    stack->setSpacing(px(6));
    // This stretch and the one after the progress line keep the text centred in height beside the
    // ring.
    stack->addStretch(1);
    stack->addWidget(wrappedLabel(
        //: A label of the employee task log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نسبة الإنجاز"), 15, QFont::Bold, AppColors::appBarTitle(), card));
    QLabel *line = wrappedLabel(summary.completionLine(), 13, QFont::Medium, AppColors::bodyText(), card);
    line->setObjectName(u"completionLine"_s);
    stack->addWidget(line);
    stack->addWidget(dailysummary::progressLine(summary.fraction(), card));
    stack->addStretch(1);
    row->addLayout(stack, 1);
    return card;
}

QWidget *EmployeeTaskLogPage::_buildTaskLogPanel(QWidget *parent)
{
    QVBoxLayout *column = nullptr;
    QWidget *box = taskreading::borderedCard(u"taskLogPanel"_s, 16, parent, &column);
    column->addWidget(wrappedLabel(
        //: A label of the employee task log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("سجل المهام"), 17, QFont::ExtraBold, AppColors::appBarTitle(), box));
    column->addWidget(_buildTaskLogBody(box), 1);
    // The button needs an employee known to the API, the same condition under which the body shows
    // tasks instead of the placeholder.
    if (_controller->employee().hasEmployeeApiContext()) {
        auto *add = new QPushButton(
            //: A button of the employee task log page.
            //: Stays Arabic in the Kurdish interface too.
            tr("إضافة مهمة"), box);
        add->setObjectName(u"addTaskButton"_s);
        add->setIcon(QIcon(assetIcon(u"playlist_add"_s, Qt::white, px(20), 2.0)));
        add->setMinimumHeight(px(48));
        add->setCursor(Qt::PointingHandCursor);
        add->setFont(appFontFor(add->text(), platform::pxFont(15), QFont::Bold));
        kit::makeFilled(add, AppColors::primary(), px(24));
        kit::setPadding(add, QSize(px(20), 0));
        connect(add, &QPushButton::clicked, this,
            [controller = _controller] { platform::detach(controller, controller->openAddTask()); });
        // Qt mirrors AlignLeft in a right-to-left layout, so the button stands at the right edge,
        // where the text begins.
        column->addWidget(add, 0, Qt::AlignLeft);
    }
    return box;
}

// Picks one view, and the order of the checks decides: no API context, a failure with no load
// running, nothing to show yet, and at last the list. The list may carry a bar for stale data or a
// line for an empty period.
QWidget *EmployeeTaskLogPage::_buildTaskLogBody(QWidget *parent)
{
    const auto centred = [parent](const QString &message, const QString &name) {
        QLabel *label = wrappedLabel(message, 15, QFont::Normal, AppColors::bodyText(), parent);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    if (!_controller->employee().hasEmployeeApiContext())
        return centred(
            //: Stays Arabic in the Kurdish interface too.
            tr("لعرض المهام الحقيقية، افتح ملف الموظف من قائمة الفرع ثم سجل المهام."), u"logPlaceholder"_s);
    const bool loading = _controller->loading.get();
    const LoadState &state = _controller->listLoad.get();
    // The closure is handed to other widgets, so it holds the controller through a QPointer and
    // does nothing once the controller is gone.
    const auto retry = [controller = QPointer(_controller)] {
        if (controller)
            platform::detach(controller, controller->load());
    };
    // The loading flag keeps an old failure from standing there after a retry: while the new load
    // runs, the code goes on to the checks below.
    if (state.isFailed() && !loading) {
        QWidget *failure = loadFailure(state.failure, retry, parent);
        failure->setObjectName(u"logLoadFailure"_s);
        return failure;
    }
    if (!state.isShown()) {
        auto *ring = new platform::ProgressRing(parent);
        ring->setObjectName(u"logLoading"_s);
        return ring;
    }
    QListView *list = taskreading::cardList(u"logList"_s, _model);
    // A view does not take ownership of its delegate, so the list is made its parent; otherwise
    // each rebuild would leave one behind.
    list->setItemDelegate(new TaskLogCardDelegate(*_model, list));
    // The row is looked up in the model at the time of the click and checked against its size, as
    // the rows may have been replaced since the list was built. A click without a navigator does
    // nothing.
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        platform::Navigator *navigator = platform::Navigator::current();
        if (!navigator || index.row() >= _model->rows().size())
            return;
        const QVariantMap arguments
            = taskDetailsArguments(_model->rows().at(index.row()), _controller->employee().displayName);
        platform::detach(navigator, navigator->pushPage(taskDetailsPage(), arguments));
    });
    auto *stack = new QWidget(parent);
    auto *column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    // The last loaded tasks stay on screen when a reload fails, under a bar with the reason and
    // the same retry as the failure view.
    if (state.isStale())
        column->addWidget(notCurrentBar(state.failure, retry, stack));
    // The message is added above the list and does not replace it, so an empty period can still be
    // pulled to refresh.
    if (_model->rowCount() == 0)
        column->addWidget(centred(
            //: Stays Arabic in the Kurdish interface too.
            tr("لا توجد مهام في هذه الفترة"), u"logEmpty"_s));
    // The load is returned here and not detached as in the retry, which gives the pull widget
    // something to wait for. Stretch 1 leaves the list all the height that the bar and the message
    // do not use.
    column->addWidget(new platform::PullToRefresh(
                          list, [controller = _controller]() { return controller->load(); }, stack),
        1);
    return stack;
}

} // namespace corvantile

#include "moc_employee_task_log_page.cpp"
