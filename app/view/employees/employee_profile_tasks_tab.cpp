/*
 * Builds a two-part view of one employee's tasks: a summary of the month and a short list of task
 * cards. The constructor creates the controller and starts its load, and both parts read that
 * controller's state, each choosing between spinner, error and content for itself. The summary
 * condenses the whole task list into counts through profileTaskMonth, while the list takes only
 * the first few rows of the same data. Cards and the log button lead on to other pages through the
 * current navigator.
 */
#include "view/employees/employee_profile_tasks_tab.h"

#include "rules/profile_task_month.h"
#include "rules/task_status_rules.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/app_time_format.h"
#include "view/employees/employee_profile_parts.h"
#include "view/tasks/employee_task_log_page.h"
#include "view/tasks/task_details_page_factory.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"
#include "widget/task_assignee_avatar.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::EmployeeProfileTasksTab

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

const QColor kGrey = AppColors::bodyText();

// The look of one status. The chip uses the label and both colours; the square tile beside it uses
// the icon with the same foreground, so chip and tile of a card match in colour.
struct BadgeStyle
{
    QString label;
    QColor foreground;
    QColor background;
    QString icon;
};

// Expects the status after the due date has been taken into account, not the stored one. Any
// string other than the three tested here, an empty one included, gets the "not started" look.
BadgeStyle badgeStyle(const QString &effectiveStatus)
{
    if (effectiveStatus == u"completed")
        //: A text of the employee profile tasks tab.
        return {
            EmployeeProfileTasksTab::tr("مكتملة"), AppColors::greenDark(), AppColors::greenTint(), u"check_circle"_s};
    if (effectiveStatus == u"overdue")
        //: A text of the employee profile tasks tab.
        return {EmployeeProfileTasksTab::tr("متأخرة"), AppColors::redDark(), AppColors::redTint(), u"warning_amber"_s};
    if (effectiveStatus == u"in_progress")
        //: A text of the employee profile tasks tab.
        return {EmployeeProfileTasksTab::tr("قيد التنفيذ"), AppColors::primary(), AppColors::primaryWash(),
            u"play_circle"_s};
    //: A text of the employee profile tasks tab.
    return {EmployeeProfileTasksTab::tr("لم تبدأ"), kGrey, AppColors::pageBackground(), u"bell"_s};
}

QLabel *chip(
    const QString &name, const QString &text, const QColor &foreground, const QColor &background, QWidget *parent)
{
    QLabel *label = dailysummary::text(text, 12, foreground, QFont::Bold, parent);
    label->setObjectName(name);
    kit::paintBadge(label, {background, QColor(), platform::pxRadius(10), 0}, QSize(10, 3));
    return label;
}

} // namespace

// The controller is a child of the tab and is destroyed with it. The employee is moved into the
// controller, so later code reads the data back through _controller->employee().
EmployeeProfileTasksTab::EmployeeProfileTasksTab(TaskHistoryEmployeeData employee, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeProfileTasksController(std::move(employee), this))
{
    setObjectName(u"profileTasksTab"_s);
    // The load runs detached, so the constructor may return before the tasks have arrived. The
    // retry button starts the same load again.
    platform::detach(this, _controller->load());
}

EmployeeProfileTasksTab::~EmployeeProfileTasksTab() = default;

void EmployeeProfileTasksTab::build(QWidget *content)
{
    //: A column heading of the employee profile tasks tab.
    QWidget *summary = profileparts::summaryColumn(tr("ملخص المهام"), _summaryCard(content), content);
    profileparts::tabColumns(content, summary, _recentColumn(content));
}

// The state is read once, at the moment the card is built. Loading is tested before the error, so
// an error still present during a new load is covered by the spinner.
QFrame *EmployeeProfileTasksTab::_summaryCard(QWidget *parent)
{
    const EmployeeProfileTasksState &s = _controller->state.get();
    const auto [box, column] = profileparts::summaryCard(u"tasksSummaryCard"_s, parent);
    if (s.loading) {
        column->addWidget(profileparts::spinner(u"tasksSummaryLoading"_s, 28, box), 1);
    } else if (s.error) {
        //: A button of the employee profile tasks tab.
        auto *retry = new QPushButton(tr("إعادة المحاولة"), box);
        retry->setObjectName(u"tasksRetryButton"_s);
        kit::makeFilled(retry, AppColors::primary(), platform::pxRadius(10));
        kit::setPadding(retry, QSize(18, 8));
        // Only the tab is captured, not the state reference or the card's widgets, so the handler
        // depends on nothing that lives just for this build.
        connect(retry, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->load()); });
        profileparts::failedSummary(column,
            profileparts::message(u"tasksSummaryError"_s, *s.error, 14, AppColors::titleText(), box), 16, retry);
    } else {
        // The month is a temporary that ends with this statement. _summaryLoaded may read it while
        // it builds the widgets but must not keep a reference to it, for example in a lambda.
        column->addWidget(_summaryLoaded(profileTaskMonth(s.tasks), box));
        column->addStretch(1);
    }
    return box;
}

// Works only on the counts in month and does not look at the controller, so whoever calls it has
// to rule out loading and error first.
QWidget *EmployeeProfileTasksTab::_summaryLoaded(const ProfileTaskMonth &month, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    column->addWidget(
        profileparts::rateBox(month.percent, month.fraction, tr("نسبة إنجاز المهام"), month.countLine(), box));
    QLabel *advice = dailysummary::text(month.advice(), 13, AppColors::grayStrong(), QFont::DemiBold, box);
    advice->setObjectName(u"tasksAdvice"_s);
    advice->setWordWrap(true);
    column->addWidget(advice);
    // With no tasks in the month there is nothing to divide, so the heading and the bar are left
    // out. The three count cards below are still added and then show the zero counts. The
    // not-started count has no card of its own and appears only in this bar.
    if (month.total > 0) {
        //: A label of the employee profile tasks tab.
        column->addWidget(dailysummary::text(tr("توزيع المهام"), 13, kGrey, QFont::Bold, box));
        //: A text of the employee profile tasks tab.
        QWidget *bar = dailysummary::distribution({{month.completed, AppColors::success(), tr("مكتملة")},
                                                      //: A text of the employee profile tasks tab.
                                                      {month.inProgress, AppColors::blueDark(), tr("قيد التنفيذ")},
                                                      //: A text of the employee profile tasks tab.
                                                      {month.overdue, AppColors::error(), tr("متأخرة")},
                                                      //: A text of the employee profile tasks tab.
                                                      {month.notStarted, AppColors::mutedText(), tr("لم تبدأ")}},
            box);
        bar->setObjectName(u"tasksDistribution"_s);
        column->addWidget(bar);
    }
    // Completed and in progress share one row; the overdue card is added to the column afterwards
    // and takes the full width below them.
    auto *pair = new QHBoxLayout;
    pair->setSpacing(px(5));
    //: A text of the employee profile tasks tab.
    pair->addWidget(profileparts::miniCard(u"tasksCompleted"_s, tr("مكتملة"), QString::number(month.completed),
        AppColors::success(), AppColors::greenMist(), u"check_circle"_s, box));
    //: A text of the employee profile tasks tab.
    pair->addWidget(profileparts::miniCard(u"tasksInProgress"_s, tr("قيد التنفيذ"), QString::number(month.inProgress),
        AppColors::blueDark(), AppColors::primaryWash(), u"inbox"_s, box));
    column->addLayout(pair);
    //: A text of the employee profile tasks tab.
    column->addWidget(profileparts::miniCard(u"tasksOverdue"_s, tr("متأخرة"), QString::number(month.overdue),
        AppColors::error(), AppColors::redTint(), u"warning_amber"_s, box));
    return box;
}

// The shared column helper gets its texts, the action of the log button and the controller's
// reload in spec, and calls back into _fillRecent for the contents. Both lambdas use the tab, so
// the column must not outlive it.
QWidget *EmployeeProfileTasksTab::_recentColumn(QWidget *parent)
{
    //: A text of the employee profile tasks tab.
    const profileparts::RecentColumn spec {u"tasksRecent"_s, tr("أحدث المهام"), u"openTaskLogButton"_s,
        [this] { openFullLog(); }, profileparts::reloadOf(_controller)};
    return profileparts::recentColumn(
        spec, [this](QWidget *list, QVBoxLayout *items) { _fillRecent(list, items); }, parent);
}

// Adds exactly one kind of content: a spinner, an error, an empty notice or the cards. The empty
// list is tested last, because a list without rows says nothing while a load is running or after
// it has failed. The cards keep the order of the state's list. first() must not be asked for more
// rows than there are, hence the std::min: with two tasks loaded it takes two, even if
// kRecentCount is larger.
void EmployeeProfileTasksTab::_fillRecent(QWidget *list, QVBoxLayout *items)
{
    const EmployeeProfileTasksState &s = _controller->state.get();
    if (s.loading)
        items->addWidget(profileparts::spinner(u"tasksRecentLoading"_s, 28, list));
    else if (s.error)
        items->addWidget(profileparts::message(u"tasksRecentError"_s, tr("تعذّر تحميل المهام."), 14, kGrey, list));
    else if (s.tasks.isEmpty())
        items->addWidget(profileparts::message(
            u"tasksRecentEmpty"_s, tr("لا توجد مهام لهذا الموظف"), 15, AppColors::bodyText(), list));
    else
        for (const TaskListRow &task :
            s.tasks.first(std::min(s.tasks.size(), EmployeeProfileTasksController::kRecentCount)))
            items->addWidget(_taskCard(task, list));
}

// Stacks chips and title beside an icon tile, then a dividing line, then the employee and the due
// time. The whole card is a button, so a click on it opens the task.
QWidget *EmployeeProfileTasksTab::_taskCard(const TaskListRow &task, QWidget *parent)
{
    // The person on the card comes from the controller, not from the task row, so the cards of one
    // tab all name the same employee.
    const TaskHistoryEmployeeData &employee = _controller->employee();
    // The badge follows the status worked out from the stored status and the due date, so it can
    // differ from task.status.
    const BadgeStyle style = badgeStyle(taskEffectiveApiStatus(task.status, task.dueDate));
    auto *card = new QPushButton(parent);
    card->setObjectName(u"profileTaskCard"_s);
    // The cards share one object name, so this property is what tells them apart from outside.
    card->setProperty("taskId", task.id);
    card->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(card, {AppColors::surface(), AppColors::sectionDivider(), platform::pxRadius(16), 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    auto *upper = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(6));
    chips->addWidget(chip(u"taskStatusChip"_s, style.label, style.foreground, style.background, card));
    // This test uses the stored status, unlike the badge. The late flag counts only together with
    // "completed"; a task in another status gets no second chip even if the flag is set.
    if (task.status == u"completed" && task.completedLate)
        chips->addWidget(
            //: A chip of the employee profile tasks tab.
            chip(u"taskLateChip"_s, tr("تسليم متأخر"), AppColors::late(), AppColors::lateBackground(), card));
    chips->addStretch(1);
    texts->addLayout(chips);
    QLabel *title = dailysummary::text(task.title, 15, AppColors::titleText(), QFont::Bold, card);
    title->setWordWrap(true);
    texts->addWidget(title);
    upper->addLayout(texts, 1);
    auto *tile = new QLabel(card);
    tile->setFixedSize(px(40), px(40));
    tile->setAlignment(Qt::AlignCenter);
    // The pixmap is made for the tile's device pixel ratio, so the icon stays sharp on a scaled
    // display.
    tile->setPixmap(assetIcon(style.icon, style.foreground, px(22), tile->devicePixelRatioF()));
    kit::paintCard(tile, {AppColors::surface(), AppColors::sectionDivider(), platform::pxRadius(10), 1});
    upper->addWidget(tile, 0, Qt::AlignTop);
    column->addLayout(upper);
    auto *line = new QFrame(card);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::sectionDivider(), QColor(), 0, 0});
    column->addWidget(line);
    auto *lower = new QHBoxLayout;
    auto *who = new QVBoxLayout;
    QLabel *byCaption = dailysummary::text(tr("تنفذ من قبل"), 11, kGrey, QFont::Normal, card);
    kit::setTextColour(byCaption, kGrey);
    who->addWidget(byCaption);
    auto *person = new QHBoxLayout;
    person->addWidget(new TaskAssigneeAvatar(employee.displayName, employee.profileImagePath, 16, card));
    person->addWidget(dailysummary::text(employee.displayName, 13, AppColors::titleText(), QFont::DemiBold, card), 1);
    who->addLayout(person);
    lower->addLayout(who, 1);
    auto *due = new QVBoxLayout;
    //: A label of the employee profile tasks tab.
    QLabel *dueCaption = dailysummary::text(tr("ينتهي عند"), 11, kGrey, QFont::Normal, card);
    dueCaption->setAlignment(Qt::AlignLeft);
    kit::setTextColour(dueCaption, kGrey);
    due->addWidget(dueCaption);
    QLabel *dueText = dailysummary::text(
        AppTimeFormat::dayMonthAndTime12hOrg(task.dueDate), 13, AppColors::titleText(), QFont::DemiBold, card);
    dueText->setAlignment(Qt::AlignLeft);
    due->addWidget(dueText);
    lower->addLayout(due);
    column->addLayout(lower);
    // A button sizes by its text, not by its layout.
    card->setMinimumHeight(column->sizeHint().height());
    // The parameter refers into the temporary list that first() returns in _fillRecent, and that
    // list is gone when the loop ends. The click comes later, so the handler captures its own copy
    // of the row.
    const TaskListRow row = task;
    connect(card, &QPushButton::clicked, this, [this, row] { openTask(row); });
    return card;
}

// Without a current navigator the call does nothing. The push is detached on the navigator,
// whereas the loads are detached on the tab.
void EmployeeProfileTasksTab::openFullLog()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(navigator,
            navigator->pushPage(EmployeeTaskLogPage::builder(), QVariant::fromValue(_controller->logArguments())));
}

// The page's arguments are built from the given row and the employee's display name before the
// push. The row need not come from the visible cards, and as in openFullLog nothing happens
// without a navigator.
void EmployeeProfileTasksTab::openTask(const TaskListRow &task)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(navigator,
            navigator->pushPage(taskDetailsPage(), taskDetailsArguments(task, _controller->employee().displayName)));
}

} // namespace corvantile

#include "moc_employee_profile_tasks_tab.cpp"
