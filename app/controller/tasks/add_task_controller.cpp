/*
 * Keeps the state of the task form and the rules that tie its fields together. onInit() chooses a
 * first due moment, reads the task id from the argument and queues _startUp(), which loads the
 * assignees and then, for an edit, the task. After that the setters write the observables, and a
 * choice that rules out another field resets it in the same call. Due times are compared as
 * instants, after conversion from the organisation's wall clock.
 */
#include "controller/tasks/add_task_controller.h"

#include "controller/common_prompts.h"
#include "controller/tasks/add_task_form_parts.h"
#include "core/organization_timezone.h"
#include "utils/app_time_format.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

using add_task_form::argumentText;
using add_task_form::kAmount;
using add_task_form::kGeneral;
using add_task_form::kNone;
using add_task_form::kPoints;
using add_task_form::kVisit;

AddTaskController::AddTaskController(const QVariant &argument, QObject *parent)
    : platform::Controller(parent)
    , _argument(argument)
{ }

AddTaskController::~AddTaskController() = default;

void AddTaskController::onInit()
{
    _pageRoute = platform::ControllerRegistry::instance().routeOf<AddTaskController>();
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QTime fivePm(17, 0);
    // Today at 17:00 is offered only while it is still ahead. At 16:00 the form shows 17:00 today;
    // from 17:00 on, the strict comparison fails and orgDateTimeAfterNowUtc() supplies both date
    // and time.
    if (OrganizationTimezone::wallToUtc(today, fivePm) > OrganizationTimezone::nowInstant()) {
        dueDate.set(today);
        dueTime.set(fivePm);
    } else {
        const auto [date, time] = OrganizationTimezone::orgDateTimeAfterNowUtc();
        dueDate.set(date);
        dueTime.set(time);
    }
    _syncDueLabels();
    // assigneeQuery is a copy of the search text, so clearing that text on selecting or reopening
    // also brings back the full list.
    connect(&assigneeSearchController, &platform::ObservableBase::changed, this,
        [this] { assigneeQuery.set(assigneeSearchController.peek()); });
    _editingTaskId = argumentText(_argument, u"task_id"_s, u"taskId"_s);
    // The start-up runs from the event loop, after onInit() has returned. With this as the context
    // object, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { platform::detach(this, _startUp()); });
}

QCoro::Task<> AddTaskController::_startUp()
{
    QPointer self(this);
    co_await _loadAssignees();
    // The task is asked for only once the assignee load has ended, and only if the controller
    // survived that wait.
    if (self && isEditing())
        co_await _loadTaskForEdit();
}

bool AddTaskController::isEditing() const
{
    // A blank id counts as none, so such an argument opens the form for a new task.
    return _editingTaskId.has_value() && !_editingTaskId->trimmed().isEmpty();
}

QString AddTaskController::pageTitle() const
{
    if (isEditing())
        //: A text of the add task screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("تعديل المهمة");
    //: A text of the add task screen.
    return tr("اضافة مهمة");
}

QDateTime AddTaskController::dueInstant() const
{
    return OrganizationTimezone::wallToUtc(dueDate.peek(), dueTime.peek());
}

bool AddTaskController::_isPast(const CivilDate &date, QTime time) const
{
    // A due moment equal to the present instant does not count as past.
    return OrganizationTimezone::wallToUtc(date, time) < OrganizationTimezone::nowInstant();
}

// Has to run after a change of dueDate or dueTime, since the labels and text fields are copies
// that do not follow by themselves. Month 3 and day 5 are written as 03 and 05.
void AddTaskController::_syncDueLabels()
{
    const CivilDate &date = dueDate.peek();
    const QString dateText
        = u"%1/%2/%3"_s.arg(date.year).arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0'));
    dueDateLabel.set(dateText);
    dueDateTextController.set(dateText);
    const QString timeText = AppTimeFormat::hourMinuteOnly12h(dueTime.peek());
    dueTimeLabel.set(timeText);
    dueTimeTextController.set(timeText);
    // The time label carries no half-day mark, so this flag does: hours 0 to 11 give true, 12 to
    // 23 false.
    dueIsAm.set(dueTime.peek().hour() < 12);
}

void AddTaskController::_clampDueIfNowInPast()
{
    if (!_isPast(dueDate.peek(), dueTime.peek()))
        return;
    const auto [date, time] = OrganizationTimezone::orgDateTimeAfterNowUtc();
    dueDate.set(date);
    dueTime.set(time);
    _syncDueLabels();
}

void AddTaskController::_showPastDueDialog() const
{
    CommonPrompts::current().showNotice(tr("وقت غير صالح"),
        tr("لا يمكن اختيار موعد تسليم في الماضي. اختر تاريخ اليوم أو لاحقاً، ووقتاً بعد الوقت الحالي عندما يكون التاريخ "
           "هو اليوم."),
        //: A text of the add task screen.
        tr("حسناً"));
}

void AddTaskController::toggleWeekday(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return;
    // Adding 2 to 1, 3, 5 gives 1, 2, 3, 5 after the sort; a second call with 2 takes it out
    // again.
    recurrenceWeekdays.update([weekday](QList<int> &days) {
        if (days.contains(weekday))
            days.removeAll(weekday);
        else
            days.append(weekday);
        std::sort(days.begin(), days.end());
    });
}

void AddTaskController::clearWeekdays()
{
    recurrenceWeekdays.set({});
}

void AddTaskController::selectAllWeekdays()
{
    recurrenceWeekdays.set({1, 2, 3, 4, 5, 6, 7});
}

void AddTaskController::incrementRecurrenceWeeks()
{
    // The count stops at 52 here and at 1 in decrementRecurrenceWeeks().
    if (recurrenceWeeks.peek() < kMaxRecurrenceWeeks)
        recurrenceWeeks.set(recurrenceWeeks.peek() + 1);
}

void AddTaskController::decrementRecurrenceWeeks()
{
    if (recurrenceWeeks.peek() > 1)
        recurrenceWeeks.set(recurrenceWeeks.peek() - 1);
}

void AddTaskController::setRecurrenceInterval(TaskRecurrenceInterval interval)
{
    recurrenceInterval.set(interval);
}

void AddTaskController::toggleRecurring(bool on)
{
    isRecurring.set(on);
    // A count already chosen survives switching the series off and on; only one below 1 falls back
    // to 12.
    if (on && recurrenceWeeks.peek() < 1)
        recurrenceWeeks.set(12);
}

void AddTaskController::togglePoolTask(bool on)
{
    isPoolTask.set(on);
    if (!on)
        return;
    // Turning the pool on drops the series, the assignee, the visit kind and its stops. Turning it
    // off again brings none of them back.
    isRecurring.set(false);
    selectedAssigneeId.set(QString());
    assigneeNameController.set(QString());
    taskKind.set(kGeneral);
    _setVisitLocations({});
}

void AddTaskController::setPoolRewardMode(const QString &mode)
{
    if (isEditing() || (mode != kNone && mode != kAmount && mode != kPoints))
        return;
    poolRewardMode.set(mode);
    // An amount and points are different units, so the old text is not carried over; choosing the
    // current mode again clears it too.
    poolRewardController.set(QString());
}

QList<TaskAssignee> AddTaskController::filteredAssignees() const
{
    // The name and the query are both lowered, so case does not matter, and a match may start
    // anywhere in the name. A query of blanks returns the whole list.
    const QString query = assigneeQuery.get().trimmed().toLower();
    const QList<TaskAssignee> &all = assignees.get();
    if (query.isEmpty())
        return all;
    QList<TaskAssignee> matching;
    for (const TaskAssignee &row : all) {
        if (row.name.toLower().contains(query))
            matching.append(row);
    }
    return matching;
}

void AddTaskController::selectAssignee(const QString &id)
{
    selectedAssigneeId.set(id);
    for (const TaskAssignee &row : assignees.peek()) {
        if (row.id == id) {
            assigneeNameController.set(row.name);
            break;
        }
    }
    assigneeSearchController.set(QString());
    assigneesExpanded.set(false);
}

void AddTaskController::openAssigneesExpanded()
{
    assigneeSearchController.set(QString());
    assigneesExpanded.set(true);
}

void AddTaskController::toggleAssigneesExpanded()
{
    if (assigneesExpanded.peek()) {
        assigneeSearchController.set(QString());
        assigneesExpanded.set(false);
    } else {
        assigneesExpanded.set(true);
    }
}

void AddTaskController::setTaskKind(const QString &kind)
{
    // An unknown kind changes nothing, and a visit is refused for a pool task, in step with
    // togglePoolTask(), which puts the kind back to general.
    if ((kind != kGeneral && kind != kVisit) || (kind == kVisit && isPoolTask.peek()))
        return;
    taskKind.set(kind);
    if (kind != kVisit)
        _setVisitLocations({});
}

void AddTaskController::setDeductionEnabled(bool on)
{
    deductionEnabled.set(on);
    // Switching the deduction off discards its amount, so switching it on later starts blank.
    if (!on)
        deductionAmountController.set(QString());
}

void AddTaskController::setDeductionAmountPreset(qint64 amount)
{
    // The preset replaces any typed amount and is written without separators.
    deductionAmountController.set(QString::number(amount));
}

} // namespace corvantile

#include "moc_add_task_controller.cpp"
