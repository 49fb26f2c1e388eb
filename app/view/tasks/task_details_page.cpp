/*
 * Turns the state held by the task details controller into the page's widgets. The constructor
 * creates and starts the controller; build() then reads the task and the loading, refreshing and
 * error values, and lays out either a loading or error state or the full task through _buildTask()
 * and its helpers. The helpers only read the task, while editing, refreshing and waiving go back
 * to the controller as detached coroutines. Times on the timeline are first converted to the
 * organization's wall clock.
 */
#include "view/tasks/task_details_page.h"

#include "controller/tasks/task_details_controller.h"
#include "core/civil_date_time.h"
#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "rules/task_status_rules.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/tasks/task_details_states.h"
#include "view/tasks/task_reading_parts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/task_completion_submission_block.h"
#include "widget/task_timeline_item.h"
#include "widget/visit_task_stops_widget.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

/* TRANSLATOR corvantile::TaskDetailsPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace {

// Converts an instant to the organization's wall clock and labels the result as UTC, so that its
// digits can be formatted without another zone shift. With an organization three hours ahead,
// 21:30 UTC on 1 May becomes 00:30 on 2 May, still marked UTC. The result is for display only: it
// no longer names the original moment and must not be compared with real instants.
QDateTime wallInstant(const QDateTime &instant)
{
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(instant);
    return {wall.date().toQDate(), wall.time(), Qt::UTC};
}

// Takes the day from the wall clock, so it may differ from the UTC day of the same instant.
QString wallDate(const QDateTime &instant)
{
    return AppTimeFormat::ymdSlash(wallInstant(instant), false);
}

QString wallTime(const QDateTime &instant)
{
    return AppTimeFormat::time12h(wallInstant(instant), false);
}

// Shared by the status chip and the timeline so that both use the same words; it depends on the
// stored status alone, and lateness is shown by a separate chip.
QString statusLabel(const TaskListRow &task)
{
    return taskStatusLabel(task.status);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    // Not passed through px(), unlike the spacings around it, so the line stays 1 high at any
    // design scale.
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::cardBorder(), QColor(), 0, 0});
    return line;
}

} // namespace

// The controller is a child of the page, so the raw pointer stays valid for as long as the page's
// own methods and connections use it.
TaskDetailsPage::TaskDetailsPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new TaskDetailsController(argument, this))
{
    setObjectName(u"taskDetailsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A QWidget subclass needs this attribute to paint a background that comes from a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    _controller->start();
}

TaskDetailsPage::~TaskDetailsPage() = default;

void TaskDetailsPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::optional<TaskListRow> &task = _controller->task.get();
    const bool loading = _controller->loading.get();
    const bool refreshing = _controller->refreshing.get();
    const std::optional<QString> error = _controller->errorText.get();
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    if (_controller->canEdit()) {
        auto *edit = new QToolButton;
        edit->setObjectName(u"editTaskButton"_s);
        //: A tooltip of the task details page.
        edit->setToolTip(tr("تعديل"));
        // The button shows only an icon, so the tooltip text also serves as its name for screen
        // readers.
        edit->setAccessibleName(edit->toolTip());
        edit->setIcon(QIcon(assetIcon(u"edit"_s, AppColors::appBarTitle(), px(22), 2.0)));
        edit->setAutoRaise(true);
        connect(edit, &QToolButton::clicked, this,
            [controller = _controller] { platform::detach(controller, controller->openEdit()); });
        bar.actions = {edit};
    }
    //: A text of the task details page.
    column->addWidget(new CorvantileAppBar(tr("تفاصيل المهمة"), std::move(bar), content));
    if (refreshing)
        column->addWidget(taskDetailsRefreshingBar(content));
    // An error with no task is not shown here; it goes to the branch below, which shows it with
    // the retry button.
    if (task && error) {
        // The task shown is kept through a refresh that failed.
        auto *holder = new QWidget(content);
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(px(20), px(8), px(20), 0);
        line->addWidget(notCurrentBar(
            *error, [controller = _controller] { platform::detach(controller, controller->refresh()); }, holder));
        column->addWidget(holder);
    }
    // Covers both the first load and its failure: with loading true a ring appears, and with
    // loading false the error text and the retry button do.
    if (!task) {
        addTaskDetailsWithoutTask(
            column, loading, error,
            [this](QWidget *parent) {
                //: A button of the task details page.
                QPushButton *retry = taskreading::filledButton(tr("إعادة المحاولة"), u"detailsRetry"_s, parent);
                connect(retry, &QPushButton::clicked, this,
                    [controller = _controller] { platform::detach(controller, controller->refresh()); });
                return retry;
            },
            content);
        // Nothing past this point may run without a task, since *task is dereferenced below.
        return;
    }
    column->addWidget(_buildTask(*task, content), 1);
}

// The late chip needs both the completed status and completedLate, so a task still open never gets
// it, even when its due date has passed.
QWidget *TaskDetailsPage::_buildChips(const TaskListRow &task, QWidget *parent) const
{
    const bool completed = task.status == u"completed"_s;
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(px(20), px(14), px(20), px(6));
    layout->setSpacing(px(8));
    QLabel *status = taskreading::chip(statusLabel(task), completed ? AppColors::greenDark() : AppColors::primary(),
        completed ? AppColors::greenTint() : AppColors::primaryTint(), row);
    status->setObjectName(u"statusChip"_s);
    layout->addWidget(status);
    if (completed && task.completedLate)
        layout->addWidget(taskreading::lateChip(row));
    // The stretch takes the spare width, which keeps the chips together at the row's starting
    // edge, the right one in this layout.
    layout->addStretch(1);
    return row;
}

// Stacks three bands: the chips, a scroll area and the footer. Only the scroll area has a stretch
// factor, so it absorbs the free height, and the chips and the closing button stay in view however
// long the task is.
QWidget *TaskDetailsPage::_buildTask(const TaskListRow &task, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *outer = new QVBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(_buildChips(task, box));

    auto *scroll = new QScrollArea(box);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width, so long titles and descriptions wrap instead of
    // widening the page.
    scroll->setWidgetResizable(true);
    kit::seeThrough(scroll);
    auto *body = new QWidget(scroll);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(20), px(8), px(20), px(20));
    column->setSpacing(px(12));
    QLabel *title = wrappedLabel(task.title, 22, QFont::ExtraBold, AppColors::appBarTitle(), body);
    title->setObjectName(u"taskTitle"_s);
    column->addWidget(title);
    //: A label of the task details page.
    column->addWidget(wrappedLabel(tr("الوصف"), 14, QFont::Bold, AppColors::grayText(), body));
    // A missing description and one of blanks only both end up empty here and get the placeholder
    // text.
    const QString description = task.description.value_or(QString()).trimmed();
    QLabel *descriptionLabel = wrappedLabel(
        description.isEmpty() ? tr("لا يوجد وصف.") : description, 15, QFont::Normal, AppColors::bodyText(), body);
    descriptionLabel->setObjectName(u"taskDescription"_s);
    column->addWidget(descriptionLabel);
    // A null result means there is nothing to show; skipping it also avoids an empty gap from the
    // column's spacing.
    if (QWidget *deduction = _buildDeduction(task, body))
        column->addWidget(deduction);
    // A visit task without any effective location gets no stops section at all.
    if (task.kind == u"visit"_s && !task.effectiveVisitLocations().isEmpty()) {
        VisitTaskStopsWidget::Options stops;
        stops.readOnly = true;
        column->addWidget(new VisitTaskStopsWidget(task, stops, body));
    }
    column->addWidget(new TaskCompletionSubmissionBlock(task, body));
    column->addWidget(divider(body));
    column->addWidget(_buildAssignee(body));
    //: A label of the task details page.
    column->addWidget(wrappedLabel(tr("المخطط الزمني"), 16, QFont::ExtraBold, AppColors::appBarTitle(), body));
    column->addWidget(_buildTimeline(task, body));
    // Keeps a short task's content at the top when the viewport is taller than the body.
    column->addStretch(1);
    // The body is handed over once its layout is filled, because QScrollArea expects a widget's
    // layout to be in place when it is set.
    kit::setSeeThroughWidget(scroll, body);
    outer->addWidget(scroll, 1);

    auto *footer = new QWidget(box);
    auto *footerRow = new QVBoxLayout(footer);
    footerRow->setContentsMargins(px(20), px(10), px(20), px(16));
    //: A button of the task details page.
    QPushButton *done = taskreading::filledButton(tr("حسناً"), u"okButton"_s, footer);
    connect(done, &QPushButton::clicked, this, [this] {
        // Pops only while this page is the current one, so a click that comes when another page is
        // on top does not close that page instead.
        if (platform::Navigator *navigator = platform::Navigator::current();
            navigator && navigator->currentPage() == this)
            navigator->pop();
    });
    footerRow->addWidget(done);
    outer->addWidget(footer);
    return box;
}

// Has three outcomes: null when the controller shows no deduction, the amount line alone when it
// cannot be waived, and the line with the waive button otherwise. Both texts use the same
// formatted amount, so they cannot disagree.
QWidget *TaskDetailsPage::_buildDeduction(const TaskListRow &task, QWidget *parent)
{
    if (!_controller->showsDeduction())
        return nullptr;
    const QString amount = TaskDetailsController::amountText(task.deductionAmount);
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    QLabel *line
        = wrappedLabel(tr("غرامة التأخير المحتملة (مرجعية): %1").arg(amount), 15, QFont::Bold, AppColors::error(), box);
    line->setObjectName(u"deductionLine"_s);
    column->addWidget(line);
    if (!_controller->canWaive())
        return box;
    // While a waiver runs, the button loses its text to the ring, turns to muted colours and is
    // disabled, which keeps a second click from starting another.
    const bool waiving = _controller->waiving.get();
    auto *waive = new QPushButton(waiving ? QString() : tr("إلغاء الخصم المرجعي (%1)").arg(amount), box);
    waive->setObjectName(u"waiveButton"_s);
    waive->setEnabled(!waiving);
    waive->setMinimumHeight(px(44));
    kit::makeOutlined(waive, {AppColors::surface(), waiving ? AppColors::border() : AppColors::error(), px(12)},
        waiving ? AppColors::mutedText() : AppColors::error());
    if (waiving) {
        auto *inside = new QHBoxLayout(waive);
        auto *ring = new platform::ProgressRing(waive);
        ring->setObjectName(u"waiveBusy"_s);
        ring->setFixedSize(px(20), px(20));
        inside->addWidget(ring, 0, Qt::AlignCenter);
    }
    connect(waive, &QPushButton::clicked, this,
        [controller = _controller] { platform::detach(controller, controller->waiveDeduction()); });
    column->addWidget(waive);
    return box;
}

// Takes no task: the name and the picture come from the controller's own values.
QWidget *TaskDetailsPage::_buildAssignee(QWidget *parent) const
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"assigneeCard"_s);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(0, px(4), 0, px(4));
    row->setSpacing(px(12));
    row->addWidget(taskreading::personPicture(_controller->assigneeImageUrl.get(), 48, 12, card));
    auto *stack = new QVBoxLayout;
    stack->setSpacing(px(2));
    stack->addWidget(wrappedLabel(tr("تنفّذ من قبل"), 13, QFont::Normal, AppColors::mutedText(), card));
    QLabel *name = wrappedLabel(_controller->assigneeName.get(), 16, QFont::Bold, AppColors::appBarTitle(), card);
    name->setObjectName(u"assigneeName"_s);
    stack->addWidget(name);
    row->addLayout(stack, 1);
    return card;
}

// The order is fixed as created, due, then current state, and is not sorted by time. A task
// completed on 3 May but due on 5 May still lists the due date before the completion.
QWidget *TaskDetailsPage::_buildTimeline(const TaskListRow &task, QWidget *parent) const
{
    auto *timeline = new QWidget(parent);
    timeline->setObjectName(u"timeline"_s);
    auto *column = new QVBoxLayout(timeline);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The creation time is optional, and without it the timeline starts at the due date.
    if (task.createdAt)
        //: A text of the task details page.
        column->addWidget(taskTimelineItem(tr("تم الإنشاء"), wallDate(*task.createdAt), wallTime(*task.createdAt),
            AppColors::grayBorder(), false, timeline));
    column->addWidget(taskTimelineItem(
        //: A text of the task details page.
        tr("موعد الاستحقاق"), wallDate(task.dueDate), wallTime(task.dueDate), AppColors::primary(), false, timeline));
    const QString label = statusLabel(task);
    // A completed task may lack its completion time; the date is then left empty and the status
    // label fills the place of the time.
    if (task.status == u"completed"_s)
        //: A text of the task details page.
        column->addWidget(taskTimelineItem(tr("تم الإكمال"), task.completedAt ? wallDate(*task.completedAt) : QString(),
            task.completedAt ? wallTime(*task.completedAt) : label, AppColors::greenBright(), true, timeline));
    else
        //: A text of the task details page.
        column->addWidget(taskTimelineItem(tr("الحالة الحالية"), {}, label, AppColors::orangeBright(), true, timeline));
    return timeline;
}

} // namespace corvantile

#include "moc_task_details_page.cpp"
