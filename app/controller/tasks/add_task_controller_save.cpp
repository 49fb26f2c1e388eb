/*
 * Checks the form and sends it as a pool task, an assigned task, a series or an update. createTask
 * is the entry: it hands an edit to _updateTask, and otherwise runs the common checks, raises the
 * submitting flag and continues by kind of task. That flag keeps a second press out, so refusals
 * lower it and _finishSaved lowers it after a save. Helpers that return an empty optional have
 * already told the user why, and their callers just stop.
 */
#include "controller/tasks/add_task_controller.h"

#include "controller/branch/workspace.h"
#include "controller/show_alert.h"
#include "controller/tasks/add_task_form_parts.h"
#include "controller/tasks/recurring_task_scope_choice.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/typed_number.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

using add_task_form::closeForm;
using add_task_form::kAmount;
using add_task_form::kGeneral;
using add_task_form::kNone;
using add_task_form::kPoints;
using add_task_form::kVisit;
using add_task_form::nonBlank;

namespace {

const QString kSeries = u"series"_s;

} // namespace

// The form's checks and its save: one task, a pool task or a series.
std::optional<qint64> AddTaskController::parseAmountIqdStrict(const QString &text)
{
    QString digits = asciiNumberText(text.trimmed());
    if (digits.isEmpty())
        return std::nullopt;
    // Commas are dropped wherever they stand, so "25,000" reads as 25000. Text made only of commas
    // ends up empty and is refused.
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty())
        return std::nullopt;
    // A sign, a decimal point or an inner space refuses the whole text instead of being skipped.
    // Zero passes, so callers that need a positive amount test for it themselves.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // A number too large for 64 bits clears ok and is refused instead of wrapping.
    const qint64 value = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> AddTaskController::parsePoints(const QString &text)
{
    QString cleaned = asciiNumberText(text);
    cleaned = cleaned.remove(QLatin1Char(',')).trimmed();
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Lists the due instants on the chosen weekdays, 1 for Monday to 7 for Sunday, over a number of
// calendar weeks. Weeks count from the Monday of the first due date's week. With a future first
// due on a Wednesday, 2 weeks and days 1 and 3, the first Monday is too early, which leaves
// Wednesday, the next Monday and the next Wednesday. The first due date itself is included only if
// its weekday is chosen.
QList<QDateTime> AddTaskController::expandWeekdayRecurrence(
    const QDateTime &firstDue, int weeks, const QList<int> &weekdays)
{
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(firstDue);
    const QDate day = wall.date().toQDate();
    // A Wednesday is day 3, so this goes back 2 days. A Monday stays where it is.
    const QDate monday = day.addDays(-(day.dayOfWeek() - 1));
    const QTime time = wall.time();
    const QDateTime now = OrganizationTimezone::nowInstant();
    QList<QDateTime> instants;
    QSet<qint64> taken;
    for (int week = 0; week < weeks; ++week) {
        for (const int weekday : weekdays) {
            if (weekday < 1 || weekday > 7)
                continue;
            const QDate date = monday.addDays(7LL * week + weekday - 1);
            // Each date is converted separately, so the wall time stays the same even if the
            // zone's offset changes between weeks.
            const QDateTime instant = OrganizationTimezone::wallToUtc(CivilDate::fromQDate(date), time);
            // Drops dates before the first due or already past, and repeats, which a weekday given
            // twice would cause.
            if (instant < firstDue || instant < now || taken.contains(instant.toMSecsSinceEpoch()))
                continue;
            taken.insert(instant.toMSecsSinceEpoch());
            instants.append(instant);
        }
    }
    // Weekdays may come in any order, so the instants are sorted before they are returned.
    std::sort(instants.begin(), instants.end());
    return instants;
}

// The number of weeks is forced into 1 to kMaxRecurrenceWeeks whatever the field holds. Past
// instants are dropped in both modes, so the result can be shorter than the weeks asked for or
// empty, which the caller must handle.
QList<QDateTime> AddTaskController::_buildRecurringDueDates(const QDateTime &firstDue) const
{
    const int weeks = std::clamp(recurrenceWeeks.peek(), 1, kMaxRecurrenceWeeks);
    if (recurrenceInterval.peek() == TaskRecurrenceInterval::byWeekdays)
        return expandWeekdayRecurrence(firstDue, weeks, recurrenceWeekdays.peek());
    const QDateTime now = OrganizationTimezone::nowInstant();
    QList<QDateTime> instants;
    for (int week = 0; week < weeks; ++week) {
        // Steps of 604800 seconds from the first due instant, with week 0 being that instant
        // itself. The 7LL keeps the product in 64 bits.
        const QDateTime instant = firstDue.addSecs(7LL * 24 * 3600 * week);
        if (instant >= now)
            instants.append(instant);
    }
    return instants;
}

// Returns the deduction to save, 0.0 when deductions are off. An empty result means a message has
// been shown. It does not touch the submitting flag, so callers run it before raising that flag.
std::optional<double> AddTaskController::_commonChecks() const
{
    if (titleController.peek().trimmed().size() < 2) {
        showAlert(tr("يرجى إدخال عنوان المهمة"));
        return std::nullopt;
    }
    if (_isPast(dueDate.peek(), dueTime.peek())) {
        _showPastDueDialog();
        return std::nullopt;
    }
    if (!deductionEnabled.peek())
        return 0.0;
    const std::optional<qint64> amount = parseAmountIqdStrict(deductionAmountController.peek());
    // Zero is refused while the switch is on, so a result of 0.0 can only mean that no deduction
    // was wanted.
    if (!amount || *amount < 1) {
        showAlert(tr("يرجى إدخال مبلغ الخصم بشكل صحيح (مثال: 5000 أو 15000 أو 25,000)"));
        return std::nullopt;
    }
    return double(*amount);
}

// For refusals after submitting has been raised: lowering it lets the user correct the form and
// press again.
void AddTaskController::_refuse(const QString &message)
{
    showAlert(message);
    submitting.set(false);
}

QCoro::Task<> AddTaskController::createTask()
{
    if (submitting.peek())
        co_return;
    // Comes before the checks because _updateTask runs them itself; otherwise a bad title would be
    // reported twice.
    if (isEditing()) {
        co_await _updateTask();
        co_return;
    }
    const std::optional<double> deduction = _commonChecks();
    if (!deduction)
        co_return;
    submitting.set(true);
    const QDateTime due = dueInstant();
    if (isPoolTask.peek())
        co_await _createPoolTask(due, *deduction);
    else
        co_await _createAssignedTask(due, *deduction);
}

QCoro::Task<> AddTaskController::_createPoolTask(QDateTime due, double deduction)
{
    const Workspace *workspace = Workspace::current();
    if (!workspace) {
        _refuse(u"Branch context missing"_s);
        co_return;
    }
    const QString branchId = workspace->branch.peek().id.trimmed();
    if (branchId.isEmpty()) {
        _refuse(u"Branch id missing"_s);
        co_return;
    }
    // Only the value that belongs to the mode is filled: an amount, points, or neither. A mode
    // that is not one of the two is sent as kNone.
    QString mode = poolRewardMode.peek();
    std::optional<double> amount;
    std::optional<double> points;
    if (mode == kAmount) {
        const std::optional<qint64> typed = parseAmountIqdStrict(poolRewardController.peek());
        if (!typed || *typed < 1) {
            _refuse(tr("يرجى إدخال مقدار المكافأة"));
            co_return;
        }
        amount = double(*typed);
    } else if (mode == kPoints) {
        points = parsePoints(poolRewardController.peek());
        if (!points) {
            _refuse(tr("يرجى إدخال عدد النقاط"));
            co_return;
        }
    } else {
        mode = kNone;
    }
    QPointer self(this);
    try {
        co_await _tasksApi.createPoolTask(branchId, titleController.peek().trimmed(),
            nonBlank(descriptionController.peek()), due, deduction, mode, amount, points);
    } catch (const std::exception &e) {
        if (self)
            _refuse(displayMessage(e));
        co_return;
    }
    if (self)
        co_await _finishSaved(QVariant(), std::nullopt);
}

// Gives the kind to save and its stops. Stops entered before the kind was changed away from visit
// are left out. A visit without stops is allowed only for a delegate and is then saved as
// kGeneral; for others the user is told to add one and the result is empty.
std::optional<std::pair<QString, QList<VisitLocation>>> AddTaskController::_kindAndStops() const
{
    QString kind = taskKind.peek();
    QList<VisitLocation> stops = kind == kVisit ? visitLocations.peek() : QList<VisitLocation>();
    if (kind == kVisit && stops.isEmpty()) {
        const QString &id = selectedAssigneeId.peek();
        const auto row = std::find_if(assignees.peek().cbegin(), assignees.peek().cend(),
            [&id](const TaskAssignee &assignee) { return assignee.id == id; });
        // A selected id that is not in the list counts as no delegate, so the stop is still
        // required.
        const bool delegate = row != assignees.peek().cend() && row->isDelegate;
        if (!delegate) {
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("أضف موقع زيارة واحداً على الأقل"));
            return std::nullopt;
        }
        kind = kGeneral;
    }
    return std::pair {kind, stops};
}

QCoro::Task<> AddTaskController::_createAssignedTask(QDateTime due, double deduction)
{
    if (assignees.peek().isEmpty()) {
        _refuse(tr("لا يوجد موظفون في هذا الفرع"));
        co_return;
    }
    const QString employeeId = selectedAssigneeId.peek();
    if (employeeId.isEmpty()) {
        _refuse(tr("يرجى اختيار موظف"));
        co_return;
    }
    const auto kindAndStops = _kindAndStops();
    if (!kindAndStops) {
        // The flag is lowered directly instead of through _refuse, because _kindAndStops has
        // already shown its message.
        submitting.set(false);
        co_return;
    }
    const auto &[kind, stops] = *kindAndStops;
    QList<QDateTime> dues;
    if (isRecurring.peek()) {
        // Tested apart from the empty result below, so that the user learns whether no day was
        // chosen or the chosen days gave no usable date.
        if (recurrenceInterval.peek() == TaskRecurrenceInterval::byWeekdays && recurrenceWeekdays.peek().isEmpty()) {
            _refuse(tr("اختر يوماً واحداً على الأقل من أيام الأسبوع، أو اضغط «تحديد الكل»."));
            co_return;
        }
        dues = _buildRecurringDueDates(due);
        if (dues.isEmpty()) {
            _refuse(tr("لا توجد مواعيد صالحة ضمن الأيام المختارة. جرّب تغيير الموعد أو الأيام."));
            co_return;
        }
    }
    const QString title = titleController.peek().trimmed();
    const std::optional<QString> description = nonBlank(descriptionController.peek());
    QPointer self(this);
    try {
        if (isRecurring.peek())
            co_await _tasksApi.createRecurringTasks(employeeId, title, description, dues, deduction, kind, stops);
        else
            co_await _tasksApi.createTask(employeeId, title, description, due, deduction, kind, stops);
    } catch (const std::exception &e) {
        if (self)
            _refuse(displayMessage(e));
        co_return;
    }
    // Passes the due day on, so that the board moves to the day of the new task. Pool tasks and
    // updates pass none.
    if (self)
        co_await _finishSaved(QVariant(), std::nullopt, dueDate.peek());
}

QCoro::Task<> AddTaskController::_updateTask()
{
    if (!isEditing())
        co_return;
    const std::optional<double> deduction = _commonChecks();
    if (!deduction)
        co_return;
    // Raised before the scope question, so that another press while the question is open is turned
    // away by createTask.
    submitting.set(true);
    QPointer self(this);
    QString scope = recurringTaskScopeApiText(RecurringTaskScope::single);
    // The question is asked only for a series of two or more tasks. Otherwise the change applies
    // to the single task.
    if (_editingSeriesCount && *_editingSeriesCount >= 2) {
        const std::optional<RecurringTaskScope> chosen
            = co_await pickRecurringTaskScopeGet(false, *_editingSeriesCount);
        if (!self)
            co_return;
        // Dismissing the question cancels the save without a message, and the form keeps its
        // values.
        if (!chosen) {
            submitting.set(false);
            co_return;
        }
        scope = recurringTaskScopeApiText(*chosen);
    }
    TaskUpdate update;
    update.title = titleController.peek().trimmed();
    // Sent trimmed even when empty, unlike in creation, where blank text becomes no description at
    // all.
    update.description = descriptionController.peek().trimmed();
    update.dueDate = dueInstant();
    update.deductionAmount = *deduction;
    update.scope = scope;
    if (!isPoolTask.peek()) {
        const auto kindAndStops = _kindAndStops();
        if (!kindAndStops) {
            submitting.set(false);
            co_return;
        }
        update.kind = kindAndStops->first;
        // Stops are attached only to a visit that has some. For a delegate's visit without stops
        // the kind has become kGeneral and the field is left unset.
        if (kindAndStops->first == kVisit && !kindAndStops->second.isEmpty())
            update.visitLocations = kindAndStops->second;
    }
    try {
        co_await _tasksApi.updateTask(*_editingTaskId, update);
    } catch (const std::exception &e) {
        if (self)
            _refuse(displayMessage(e));
        co_return;
    }
    if (!self)
        co_return;
    //: Stays Arabic in the Kurdish interface too.
    const QString saved = tr("تم حفظ التعديلات");
    const QString message
        = scope == kSeries ? tr("تم تحديث %1 مهمة من السلسلة").arg(QString::number(*_editingSeriesCount)) : saved;
    co_await _finishSaved(true, message);
}

QCoro::Task<> AddTaskController::_finishSaved(
    QVariant result, std::optional<QString> successMessage, std::optional<CivilDate> focusDueDay)
{
    // The board shows the new task's day and reloads there; the notice reloads the figures and a board left loaded.
    if (focusDueDay)
        Workspace::showTasksOfDay(*focusDueDay);
    Workspace::send(WorkspaceNotice::tasksChanged);
    // Saved: the form closes at once, so that a second press cannot save the task again.
    submitting.set(false);
    // Closed before the message is shown, because closeForm also closes whatever lies over the
    // form and would take the message with it.
    closeForm(_pageRoute, result);
    if (successMessage)
        //: A notice's title of the add task screen.
        showAlert(tr("تم"), *successMessage);
    co_return;
}

} // namespace corvantile
