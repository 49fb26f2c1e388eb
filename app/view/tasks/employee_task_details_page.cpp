/*
 * Builds the page that shows an employee one task and the step they can take on it next. The
 * constructor makes the controller, listens for its close request and then starts it. build()
 * reads the controller's values and lays out either the states without a task or the bars and the
 * scrolling body. _buildBody() works out one effective status and passes it, or the flag taken
 * from it, to both columns, so the pill, the timeline and the visit check-ins agree. Buttons and
 * stops call the controller, and their effect shows when the page is built from its new values.
 */
#include "view/tasks/employee_task_details_page.h"

#include "controller/tasks/employee_task_details_controller.h"
#include "core/civil_date_time.h"
#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "rules/employee_task_actions.h"
#include "rules/task_status_rules.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/app_time_format.h"
#include "utils/report_content_width.h"
#include "view/tasks/task_assignee_photo_tile.h"
#include "view/tasks/task_details_states.h"
#include "view/tasks/task_reading_parts.h"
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
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

// The content is built before its card exists, so it arrives without a parent or as a child of the
// column. It moves into the card here, which then owns it and deletes it with the rest of the
// build.
QWidget *section(const QString &name, const QString &title, QWidget *content, QWidget *parent)
{
    QVBoxLayout *column = nullptr;
    QWidget *box = taskreading::borderedCard(name, 14, parent, &column);
    column->addWidget(wrappedLabel(title, 16, QFont::ExtraBold, AppColors::appBarTitle(), box));
    content->setParent(box);
    column->addWidget(content);
    return box;
}

// The name is the object name, not visible text. The label also goes to the font lookup, so pass
// the final translated text.
QPushButton *filledButton(const QString &label, const QString &name, const QColor &colour, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setMinimumHeight(px(48));
    button->setFont(appFontFor(label, pxFont(15), QFont::Bold));
    kit::makeFilled(button, colour, px(12), AppColors::greenBorder());
    return button;
}

// Shows the date on the organization's clock, not the device's. With an organization three hours
// ahead of UTC, 22:30 UTC on the 4th reads as the 5th. The wall fields are wrapped as Qt::UTC only
// as a neutral label: local time could fall into a daylight saving gap of the device and shift.
QString wallDate(const QDateTime &instant)
{
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(instant);
    return AppTimeFormat::ymdSlash(QDateTime(wall.date().toQDate(), wall.time(), Qt::UTC), false);
}

// Converts the same way as wallDate(), so the two strings of one instant belong together: in the
// example there, 01:30 goes with the 5th.
QString wallTime(const QDateTime &instant)
{
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(instant);
    return AppTimeFormat::time12h(QDateTime(wall.date().toQDate(), wall.time(), Qt::UTC), false);
}

} // namespace

// The page is the controller's parent, so the lambdas below may hold the plain controller pointer:
// their connections have the page as context and end with it.
EmployeeTaskDetailsPage::EmployeeTaskDetailsPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeTaskDetailsController(argument, this))
{
    setObjectName(u"employeeTaskDetailsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    // Connected before start(), so a close request raised while starting is not lost. The page
    // pops only while it is the current one; with another page on top, pop() would close that page
    // instead, so the request is then dropped. The result goes to the navigator with the pop.
    connect(_controller, &EmployeeTaskDetailsController::closeRequested, this, [this](const QVariant &result) {
        if (platform::Navigator *navigator = platform::Navigator::current();
            navigator && navigator->currentPage() == this)
            navigator->pop(result);
    });
    _controller->start();
}

EmployeeTaskDetailsPage::~EmployeeTaskDetailsPage() = default;

// The cast cuts the fraction off. By the rule given in the header, a window of 1100 gives 968 and
// one of 1400 gives the cap of 1040.
int EmployeeTaskDetailsPage::contentMaxWidth(int windowWidth)
{
    return int(reportContentWidth(windowWidth, 0.88, 1040));
}

// Runs against the controller's current values and picks one of three outcomes: no task, a task
// with a failed reload, or a task alone. The app bar and the refreshing bar come first and are
// common to all three.
void EmployeeTaskDetailsPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the employee task details page.
    column->addWidget(new CorvantileAppBar(tr("تفاصيل المهمة"), std::move(bar), content));
    if (_controller->refreshing.get())
        column->addWidget(taskDetailsRefreshingBar(content));
    const std::optional<TaskListRow> &task = _controller->task.get();
    const bool loading = _controller->loading.get();
    const std::optional<QString> error = _controller->errorText.get();
    if (!task) {
        // The retry button is passed as a factory, because its parent is known only to the helper
        // that places it. The early return matters: everything below dereferences the task.
        addTaskDetailsWithoutTask(
            column, loading, error,
            [this](QWidget *parent) {
                //: The button of the task details page that loads the task again after a failure.
                QPushButton *retry
                    = filledButton(tr("إعادة المحاولة"), u"detailsRetry"_s, AppColors::primary(), parent);
                connect(retry, &QPushButton::clicked, this,
                    [controller = _controller] { platform::detach(controller, controller->refresh()); });
                return retry;
            },
            content);
        return;
    }
    // A reload that failed keeps the task shown, marked as not current.
    if (error)
        column->addWidget(notCurrentBar(
            *error, [controller = _controller] { platform::detach(controller, controller->refresh()); }, content));
    // The bars stay outside the scroll area and so remain visible while the body scrolls. Stretch
    // 1 gives the body the height they leave.
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    kit::seeThrough(scroll);
    kit::setSeeThroughWidget(scroll, _buildBody(*task, scroll));
    column->addWidget(scroll, 1);
}

// The effective status comes from the stored status and the due date together, so it can differ
// from task.status. Use it for whatever is shown here; the raw task goes along for the parts that
// decide by their own rules.
QWidget *EmployeeTaskDetailsPage::_buildBody(const TaskListRow &task, QWidget *parent)
{
    const QString status = taskEffectiveApiStatus(task.status, task.dueDate);
    const bool completed = status == u"completed"_s;
    const bool overdue = status == u"overdue"_s;
    // Measured from the window when the body is built. The one number both limits the body's width
    // and chooses between one and two columns below.
    const int width = contentMaxWidth(window() ? window()->width() : 1000);
    auto *outer = new QWidget(parent);
    auto *centre = new QHBoxLayout(outer);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(outer);
    body->setMaximumWidth(width);
    // Centres the body. Its stretch of 1 lets it take the width first; once it reaches its
    // maximum, the two zero stretches share the rest. In an area 1400 wide, a body of 1040 leaves
    // 180 on either side.
    centre->addStretch(0);
    centre->addWidget(body, 1);
    centre->addStretch(0);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(24), px(16), px(24), px(28));
    column->setSpacing(px(16));

    QVBoxLayout *headerColumn = nullptr;
    QWidget *header = taskreading::borderedCard(u"taskDetailsHeader"_s, 14, body, &headerColumn);
    const QString label = taskStatusLabel(status);
    auto *pill = wrappedLabel(label, 13, QFont::Bold, QColor(), header);
    pill->setObjectName(u"statusPill"_s);
    // Both choices test the same flags in the same order, so text and background stay a matching
    // pair. A status that is neither completed nor overdue takes the primary colours.
    const QColor pillText = completed ? AppColors::greenDark() : overdue ? AppColors::error() : AppColors::primary();
    const QColor pillBack = completed ? AppColors::greenTint()
        : overdue                     ? AppColors::roseSoft()
                                      : AppColors::primaryTint();
    kit::setTextColour(pill, pillText);
    kit::paintCard(pill, {pillBack, QColor(), px(12), 0});
    pill->setContentsMargins(12, 4, 12, 4);
    // Without wrapping, the pill stays on one line, and the leading alignment below keeps it at
    // its own width instead of stretching it across the header.
    pill->setWordWrap(false);
    headerColumn->addWidget(pill, 0, Qt::AlignLeading);
    headerColumn->addWidget(wrappedLabel(task.title, 26, QFont::ExtraBold, AppColors::appBarTitle(), header));
    column->addWidget(header);

    QWidget *main = _buildMainColumn(task, completed, body);
    QWidget *side = _buildSideColumn(task, status, body);
    // The test uses the body's maximum width, not the window's: a window of 1000 gives 880 and two
    // columns, one of 900 gives 792 and a single one. Side by side the columns share the width 6
    // to 4, and AlignTop keeps the shorter one from being stretched to the height of the other.
    if (width >= 860) {
        auto *row = new QHBoxLayout;
        row->setSpacing(px(20));
        row->addWidget(main, 6, Qt::AlignTop);
        row->addWidget(side, 4, Qt::AlignTop);
        column->addLayout(row);
    } else {
        column->addWidget(main);
        column->addWidget(side);
    }
    column->addStretch(1);
    return outer;
}

// Stacks the description, the visit stops where there are any, and the completion block. The
// completed flag is passed on for the stops, so it has to come from the effective status.
QWidget *EmployeeTaskDetailsPage::_buildMainColumn(const TaskListRow &task, bool completed, QWidget *parent)
{
    auto *main = new QWidget(parent);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(16));

    // Has no parent until section() takes it into the card below.
    auto *description = new QWidget;
    auto *descriptionColumn = new QVBoxLayout(description);
    descriptionColumn->setContentsMargins(0, 0, 0, 0);
    // A missing description and one of blanks alone both end up empty here and show the same
    // fallback text.
    const QString descriptionText = task.description.value_or(QString()).trimmed();
    descriptionColumn->addWidget(wrappedLabel(descriptionText.isEmpty() ? tr("لا يوجد وصف.") : descriptionText, 15,
        QFont::Normal, AppColors::secondaryText(), description));
    // A zero deduction shows no box. The amount is rounded to a whole number, so 12.5 reads as 13.
    if (task.deductionAmount > 0) {
        auto *deduction
            = wrappedLabel(tr("غرامة التأخير المحتملة (مرجعية): ") + QString::number(qRound64(task.deductionAmount)),
                14, QFont::DemiBold, AppColors::error(), description);
        deduction->setObjectName(u"deductionBox"_s);
        kit::paintCard(deduction, {AppColors::roseBackground(), AppColors::roseLine(), 10});
        deduction->setContentsMargins(11, 11, 11, 11);
        // A bordered label keeps half an x of room on its text's side.
        deduction->setIndent(deduction->fontMetrics().horizontalAdvance(u'x') / 2);
        descriptionColumn->addWidget(deduction);
    }
    //: A text of the employee task details page.
    column->addWidget(section(u"descriptionSection"_s, tr("الوصف"), description, main));
    // Both conditions count: a visit task without any location gets no empty section.
    if (task.kind == u"visit"_s && !task.effectiveVisitLocations().isEmpty())
        column->addWidget(section(u"visitStopsSection"_s,
            //: A text of the employee task details page.
            //: Stays Arabic in the Kurdish interface too.
            tr("مواقع الزيارة"), _buildVisitStops(task, completed, main), main));
    column->addWidget(
        //: A text of the employee task details page.
        section(u"completionSection"_s, tr("إكمال المهمة"), new TaskCompletionSubmissionBlock(task), main));
    return main;
}

QWidget *EmployeeTaskDetailsPage::_buildVisitStops(const TaskListRow &task, bool completed, QWidget *parent)
{
    VisitTaskStopsWidget::Options options;
    // Once the task is completed the callback stays unset, so the stops have no way to start a
    // check-in. Before that, each call passes the stop it concerns to the controller.
    if (!completed)
        options.checkIn = [controller = _controller](const VisitLocation &stop) {
            platform::detach(controller, controller->visitCheckInStop(stop));
        };
    options.busyStopId = _controller->checkInStopId.get();
    options.currentLatitude = _controller->currentLat.get();
    options.currentLongitude = _controller->currentLng.get();
    return new VisitTaskStopsWidget(task, std::move(options), parent);
}

// Expects the effective status, not task.status; the last timeline entry and its colour depend on
// it and have to match the header pill.
QWidget *EmployeeTaskDetailsPage::_buildSideColumn(const TaskListRow &task, const QString &status, QWidget *parent)
{
    const bool completed = status == u"completed"_s;
    auto *side = new QWidget(parent);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(16));

    QVBoxLayout *assigneeColumn = nullptr;
    QWidget *assignee = taskreading::borderedCard(u"taskAssigneeCard"_s, 14, side, &assigneeColumn);
    auto *assigneeRow = new QHBoxLayout;
    const QString name = _controller->assigneeName.get();
    assigneeRow->setSpacing(px(12));
    assigneeRow->addWidget(new TaskAssigneePhotoTile(_controller->assigneeImageUrl.get(), assignee), 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(px(2));
    names->addWidget(wrappedLabel(tr("تنفّذ من قبل"), 13, QFont::Normal, AppColors::mutedText(), assignee));
    auto *nameLabel = wrappedLabel(name, 17, QFont::Bold, AppColors::appBarTitle(), assignee);
    nameLabel->setObjectName(u"assigneeName"_s);
    names->addWidget(nameLabel);
    assigneeRow->addLayout(names, 1);
    assigneeColumn->addLayout(assigneeRow);
    column->addWidget(assignee);

    auto *timeline = new QWidget;
    auto *timelineColumn = new QVBoxLayout(timeline);
    timelineColumn->setContentsMargins(0, 0, 0, 0);
    timelineColumn->setSpacing(0);
    const QString label = taskStatusLabel(status);
    // The creation time is optional, and without it the timeline simply begins at the due date.
    if (task.createdAt)
        //: A text of the employee task details page.
        timelineColumn->addWidget(taskTimelineItem(tr("تم الإنشاء"), wallDate(*task.createdAt),
            wallTime(*task.createdAt), AppColors::grayBorder(), false, timeline));
    // The due date is not optional, so this entry is added without a check. The flag before the
    // parent is true just for the entry that closes the timeline.
    timelineColumn->addWidget(taskTimelineItem(
        //: A text of the employee task details page.
        tr("موعد الاستحقاق"), wallDate(task.dueDate), wallTime(task.dueDate), AppColors::primary(), false, timeline));
    // One closing entry follows in either case. A completed task that carries no completion time
    // leaves the date blank and shows the status label where the time would stand. An open task
    // shows its current status, in the error colour when overdue.
    if (completed)
        timelineColumn->addWidget(
            //: A text of the employee task details page.
            taskTimelineItem(tr("تم الإكمال"), task.completedAt ? wallDate(*task.completedAt) : QString(),
                task.completedAt ? wallTime(*task.completedAt) : label, AppColors::greenBright(), true, timeline));
    else
        //: A text of the employee task details page.
        timelineColumn->addWidget(taskTimelineItem(tr("الحالة الحالية"), {}, label,
            status == u"overdue"_s ? AppColors::error() : AppColors::orangeBright(), true, timeline));
    //: A text of the employee task details page.
    column->addWidget(section(u"timelineSection"_s, tr("المخطط الزمني"), timeline, side));
    column->addWidget(section(u"actionsSection"_s,
        //: A text of the employee task details page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الإجراءات"), _buildActions(task, side), side));
    return side;
}

// Shows what employeeTaskAction() picks for the task, so the rules stay there and this method only
// draws. The switch has no default: an action added to the enum needs its own case here, or the
// section stays empty.
QWidget *EmployeeTaskDetailsPage::_buildActions(const TaskListRow &task, QWidget *parent)
{
    auto *actions = new QWidget(parent);
    actions->setObjectName(u"taskActions"_s);
    auto *column = new QVBoxLayout(actions);
    column->setContentsMargins(0, 0, 0, 0);
    // A status change and a check-in both count as busy, so the buttons give way to the ring
    // during either and cannot be pressed twice.
    const bool busy = _controller->statusBusy.get() || _controller->checkInBusy.get();
    switch (employeeTaskAction(task, busy)) {
    case EmployeeTaskAction::busy: {
        auto *ring = new platform::ProgressRing(actions);
        ring->setObjectName(u"actionsBusy"_s);
        column->addWidget(ring, 0, Qt::AlignCenter);
        break;
    }
    //: A button of the employee task details page.
    case EmployeeTaskAction::acknowledge: {
        auto *ok = filledButton(tr("حسناً"), u"acknowledgeButton"_s, AppColors::primary(), actions);
        connect(ok, &QPushButton::clicked, _controller, &EmployeeTaskDetailsController::acknowledge);
        column->addWidget(ok);
        break;
    }
    //: A button of the employee task details page.
    case EmployeeTaskAction::start: {
        auto *start = filledButton(tr("بدء التنفيذ"), u"startButton"_s, AppColors::primary(), actions);
        connect(start, &QPushButton::clicked, this,
            [controller = _controller] { platform::detach(controller, controller->setStatusInProgress()); });
        column->addWidget(start);
        break;
    }
    // No button here: a visit moves on through the check-ins of its stops, so the employee gets a
    // hint instead.
    case EmployeeTaskAction::visitStopsPending: {
        auto *hint = wrappedLabel(
            //: Stays Arabic in the Kurdish interface too.
            tr("سجّل الوصول لكل موقع من القائمة أعلاه لإكمال المهمة"), 14, QFont::Normal, AppColors::bodyText(),
            actions);
        hint->setObjectName(u"visitStopsHint"_s);
        hint->setAlignment(Qt::AlignCenter);
        column->addWidget(hint);
        break;
    }
    case EmployeeTaskAction::visitStopsAllDone: {
        auto *done = filledButton(
            //: Stays Arabic in the Kurdish interface too.
            tr("✓ تمت زيارة كل المواقع"), u"visitAllDoneButton"_s, AppColors::success(), actions);
        // Disabled and connected to nothing; it is a button only in looks and tells that all stops
        // are done.
        done->setEnabled(false);
        column->addWidget(done);
        break;
    }
    case EmployeeTaskAction::complete: {
        // Worked out again because this method receives only the task. The note informs and does
        // not block: the complete button follows for an overdue task too.
        if (taskEffectiveApiStatus(task.status, task.dueDate) == u"overdue"_s) {
            auto *note = wrappedLabel(tr("تجاوزت المهمة موعد الاستحقاق؛ يمكنك الإكمال وإرفاق الإثبات. إن وُجد خصم مرجعي "
                                         "يمكن للإدارة إلغاؤه يدوياً."),
                13, QFont::Normal, AppColors::bodyText(), actions);
            note->setObjectName(u"overdueNote"_s);
            column->addWidget(note);
        }
        auto *complete = filledButton(tr("تأكيد إكمال المهمة"), u"completeButton"_s, AppColors::success(), actions);
        connect(complete, &QPushButton::clicked, this,
            [controller = _controller] { platform::detach(controller, controller->confirmComplete()); });
        column->addWidget(complete);
        break;
    }
    }
    return actions;
}

} // namespace corvantile

#include "moc_employee_task_details_page.cpp"
