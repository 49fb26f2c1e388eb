#include "controller/tasks/add_task_controller.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "controller/tasks/recurring_task_scope_choice.h"
#include "controller/tasks/tasks_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "core/typed_number.h"
#include "utils/app_time_format.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kGeneral = u"general"_s;
const QString kVisit = u"visit"_s;
const QString kNone = u"none"_s;
const QString kAmount = u"amount"_s;
const QString kPoints = u"points"_s;
const QString kSeries = u"series"_s;

// A text entry of the route's map, trimmed; the fallback key only when the first is missing.
std::optional<QString> argumentText(const QVariant &argument, const QString &key, const QString &fallback)
{
    if (argument.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    const QVariant value = map.contains(key) ? map.value(key) : map.value(fallback);
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    QString text = value.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

std::optional<double> numberOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Closes the form's own page, with whatever was opened over it.
void closeForm(quint64 formRoute, const QVariant &result = {})
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(formRoute, result);
}

std::optional<QString> nonBlank(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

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
    if (OrganizationTimezone::wallToUtc(today, fivePm) > OrganizationTimezone::nowInstant()) {
        dueDate.set(today);
        dueTime.set(fivePm);
    } else {
        const auto [date, time] = OrganizationTimezone::orgDateTimeAfterNowUtc();
        dueDate.set(date);
        dueTime.set(time);
    }
    _syncDueLabels();
    connect(&assigneeSearchController, &platform::ObservableBase::changed, this,
        [this] { assigneeQuery.set(assigneeSearchController.peek()); });
    _editingTaskId = argumentText(_argument, u"task_id"_s, u"taskId"_s);
    QTimer::singleShot(0, this, [this] { platform::detach(this, _startUp()); });
}

QCoro::Task<> AddTaskController::_startUp()
{
    QPointer self(this);
    co_await _loadAssignees();
    if (self && isEditing())
        co_await _loadTaskForEdit();
}

bool AddTaskController::isEditing() const
{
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
    return OrganizationTimezone::wallToUtc(date, time) < OrganizationTimezone::nowInstant();
}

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

QCoro::Task<> AddTaskController::pickDueDate()
{
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    const QDate current = dueDate.peek().toQDate();
    const QDate initial = current < today ? today : current;
    const QDate last(today.year() + 3, 12, 31);
    QPointer self(this);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(initial, today, last);
    if (!self || !picked || !picked->isValid())
        co_return;
    dueDate.set(CivilDate::fromQDate(*picked));
    _syncDueLabels();
    _clampDueIfNowInPast();
}

QCoro::Task<> AddTaskController::pickDueTime()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(dueTime.peek());
    if (!self || !picked || !picked->isValid())
        co_return;
    const QTime time(picked->hour(), picked->minute());
    if (_isPast(dueDate.peek(), time)) {
        _showPastDueDialog();
        co_return;
    }
    dueTime.set(time);
    _syncDueLabels();
}

void AddTaskController::toggleDueAmPm()
{
    const QTime current = dueTime.peek();
    const QTime moved((current.hour() + 12) % 24, current.minute());
    if (_isPast(dueDate.peek(), moved)) {
        _showPastDueDialog();
        return;
    }
    dueTime.set(moved);
    _syncDueLabels();
}

void AddTaskController::toggleWeekday(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return;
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
    if (on && recurrenceWeeks.peek() < 1)
        recurrenceWeeks.set(12);
}

void AddTaskController::togglePoolTask(bool on)
{
    isPoolTask.set(on);
    if (!on)
        return;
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
    poolRewardController.set(QString());
}

QList<TaskAssignee> AddTaskController::filteredAssignees() const
{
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
    if ((kind != kGeneral && kind != kVisit) || (kind == kVisit && isPoolTask.peek()))
        return;
    taskKind.set(kind);
    if (kind != kVisit)
        _setVisitLocations({});
}

void AddTaskController::setDeductionEnabled(bool on)
{
    deductionEnabled.set(on);
    if (!on)
        deductionAmountController.set(QString());
}

void AddTaskController::setDeductionAmountPreset(qint64 amount)
{
    deductionAmountController.set(QString::number(amount));
}

QCoro::Task<> AddTaskController::pickVisitLocation()
{
    if (isPoolTask.peek())
        co_return;
    QPointer self(this);
    const QVariant result = co_await TasksPrompts::current().pickVisitStop();
    if (!self || result.metaType() != QMetaType::fromType<QVariantMap>())
        co_return;
    const QVariantMap map = result.toMap();
    const std::optional<double> latitude = numberOf(map.value(u"latitude"_s));
    const std::optional<double> longitude = numberOf(map.value(u"longitude"_s));
    if (!latitude || !longitude)
        co_return;
    const QVariant addressValue = map.value(u"address"_s);
    const std::optional<QString> address = addressValue.isNull() ? std::nullopt : nonBlank(addressValue.toString());
    const qsizetype position = visitLocations.peek().size();
    VisitLocation stop;
    stop.id = newVisitLocationId();
    stop.lat = *latitude;
    stop.lng = *longitude;
    stop.label = _visitStopShortLabel(address, position);
    stop.sortOrder = position;
    stop.address = address;
    stop.radiusMeters = numberOf(map.value(u"radius"_s)).value_or(kDefaultStopRadiusMeters);
    visitLocations.update([&stop](QList<VisitLocation> &stops) { stops.append(stop); });
}

QString AddTaskController::_visitStopShortLabel(const std::optional<QString> &address, qsizetype position)
{
    QString text = address.value_or(QString()).trimmed();
    if (text.isEmpty())
        //: A text of the add task screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("موقع %1").arg(position + 1);
    if (text.size() > 80)
        return text.left(79).trimmed() + u"…"_s;
    return text;
}

void AddTaskController::removeVisitLocationAt(qsizetype index)
{
    if (index < 0 || index >= visitLocations.peek().size())
        return;
    visitLocations.update([index](QList<VisitLocation> &stops) { stops.removeAt(index); });
    _reindexVisitLocations();
}

void AddTaskController::_setVisitLocations(QList<VisitLocation> stops)
{
    visitLocations.update([&stops](QList<VisitLocation> &current) { current = std::move(stops); });
}

void AddTaskController::_reindexVisitLocations()
{
    visitLocations.update([](QList<VisitLocation> &stops) {
        for (qsizetype i = 0; i < stops.size(); ++i)
            stops[i].sortOrder = i;
    });
}

QCoro::Task<> AddTaskController::_loadAssignees()
{
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty())
        co_return;
    QString branchId = Workspace::branchId().value_or(QString());
    if (branchId.isEmpty())
        branchId = argumentText(_argument, u"branch_id"_s, u"branchId"_s).value_or(QString());
    if (branchId.isEmpty())
        co_return;
    QPointer self(this);
    loadingAssignees.set(true);
    try {
        const EmployeesListResult staff = co_await _employeesApi.fetchAllEmployees(branchId);
        if (!self)
            co_return;
        QList<TaskAssignee> list;
        for (const EmployeeListRow &row : staff.items) {
            list.append(TaskAssignee {row.id, row.fullName, row.jobTitle, initialsFromName(row.fullName), row.isActive,
                row.profileImageUrl, row.isDelegate});
        }
        co_await _appendTaskEnabledBranchManagers(branchId, list);
        if (!self)
            co_return;
        assignees.set(list);
        if (!list.isEmpty()) {
            const std::optional<QString> wanted
                = argumentText(_argument, u"initial_employee_id"_s, u"initialEmployeeId"_s);
            const bool listed = wanted && std::any_of(list.cbegin(), list.cend(), [&wanted](const TaskAssignee &row) {
                return row.id == *wanted;
            });
            if (listed) {
                selectAssignee(*wanted);
            } else {
                selectedAssigneeId.set(list.first().id);
                assigneeNameController.set(list.first().name);
            }
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showAlert(displayMessage(e));
    }
    loadingAssignees.set(false);
}

QCoro::Task<> AddTaskController::_appendTaskEnabledBranchManagers(QString branchId, QList<TaskAssignee> &list)
{
    QSet<QString> seen;
    for (const TaskAssignee &row : list)
        seen.insert(row.id);
    //: A title of the add task screen.
    const QString managerTitle = tr("مدير فرع");
    const auto addOne = [&](const QString &proxyId, const QString &name, const std::optional<QString> &image) {
        if (proxyId.isEmpty() || seen.contains(proxyId))
            return;
        seen.insert(proxyId);
        list.append(TaskAssignee {proxyId, name, managerTitle, initialsFromName(name), true, image, false});
    };
    auto &registry = platform::ControllerRegistry::instance();
    std::optional<MeProfile> profile;
    if (registry.isRegistered<MeProfileController>())
        profile = registry.find<MeProfileController>()->profile.peek();
    const QString role = profile ? profile->role : QString();
    QPointer self(this);
    if (role == u"branch_admin"_s) {
        const QString userId = profile ? profile->userId.trimmed() : QString();
        if (!Workspace::current() || userId.isEmpty())
            co_return;
        BranchAdminTasksProfile own;
        try {
            own = co_await _branchAdminsApi.fetchTasksProfile(userId);
        } catch (const std::exception &) {
            co_return;
        }
        if (!self || !own.enabled)
            co_return;
        QString name = u"—"_s;
        if (profile) {
            name = nonBlank(profile->fullName.value_or(QString())).value_or(nonBlank(profile->email).value_or(u"—"_s));
        }
        addOne(
            own.proxyEmployeeId.value_or(QString()).trimmed(), name, profile ? profile->profileImageUrl : std::nullopt);
    } else if (role == u"org_admin"_s) {
        try {
            const QList<BranchAdminUser> admins = co_await _branchAdminsApi.fetchBranchAdmins(branchId);
            if (!self)
                co_return;
            for (const BranchAdminUser &admin : admins) {
                const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
                if (!admin.tasksEnabled || proxy.isEmpty())
                    continue;
                addOne(proxy, nonBlank(admin.fullName.value_or(QString())).value_or(admin.email.trimmed()),
                    admin.profileImageUrl);
            }
        } catch (const std::exception &) {
            // Administrators the server will not list are left out; the employees stay.
        }
    }
}

QCoro::Task<> AddTaskController::_loadTaskForEdit()
{
    if (!isEditing())
        co_return;
    QPointer self(this);
    loadingTask.set(true);
    try {
        const TaskListRow task = co_await _tasksApi.fetchTask(*_editingTaskId);
        if (!self)
            co_return;
        if (task.status == u"completed"_s) {
            loadingTask.set(false);
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("لا يمكن تعديل مهمة مكتملة"));
            closeForm(_pageRoute);
            co_return;
        }
        titleController.set(task.title);
        descriptionController.set(task.description.value_or(QString()).trimmed());
        isPoolTask.set(task.isPool);
        if (task.isPool) {
            poolRewardMode.set(task.rewardMode);
            if (task.rewardMode == kAmount && task.rewardAmountIqd)
                poolRewardController.set(QString::number(*task.rewardAmountIqd, 'f', 0));
            else if (task.rewardMode == kPoints && task.rewardPoints)
                poolRewardController.set(QString::number(*task.rewardPoints, 'f', 1));
        } else {
            selectedAssigneeId.set(task.employeeId);
            for (const TaskAssignee &row : assignees.peek()) {
                if (row.id == task.employeeId) {
                    assigneeNameController.set(row.name);
                    break;
                }
            }
            taskKind.set(task.kind);
            _setVisitLocations(task.effectiveVisitLocations());
        }
        const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(task.dueDate);
        dueDate.set(wall.date());
        dueTime.set(wall.time());
        _syncDueLabels();
        const bool deducts = task.deductionAmount > 0;
        deductionEnabled.set(deducts);
        deductionAmountController.set(deducts ? QString::number(task.deductionAmount, 'f', 0) : QString());
        isRecurring.set(false);
        _editingSeriesCount = task.isPartOfRecurringSeries() ? task.recurringSeriesCount : std::nullopt;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        loadingTask.set(false);
        showAlert(displayMessage(e));
        closeForm(_pageRoute);
        co_return;
    }
    loadingTask.set(false);
}

std::optional<qint64> AddTaskController::parseAmountIqdStrict(const QString &text)
{
    QString digits = asciiNumberText(text.trimmed());
    if (digits.isEmpty())
        return std::nullopt;
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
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

QList<QDateTime> AddTaskController::expandWeekdayRecurrence(
    const QDateTime &firstDue, int weeks, const QList<int> &weekdays)
{
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(firstDue);
    const QDate day = wall.date().toQDate();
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
            const QDateTime instant = OrganizationTimezone::wallToUtc(CivilDate::fromQDate(date), time);
            if (instant < firstDue || instant < now || taken.contains(instant.toMSecsSinceEpoch()))
                continue;
            taken.insert(instant.toMSecsSinceEpoch());
            instants.append(instant);
        }
    }
    std::sort(instants.begin(), instants.end());
    return instants;
}

QList<QDateTime> AddTaskController::_buildRecurringDueDates(const QDateTime &firstDue) const
{
    const int weeks = std::clamp(recurrenceWeeks.peek(), 1, kMaxRecurrenceWeeks);
    if (recurrenceInterval.peek() == TaskRecurrenceInterval::byWeekdays)
        return expandWeekdayRecurrence(firstDue, weeks, recurrenceWeekdays.peek());
    const QDateTime now = OrganizationTimezone::nowInstant();
    QList<QDateTime> instants;
    for (int week = 0; week < weeks; ++week) {
        const QDateTime instant = firstDue.addSecs(7LL * 24 * 3600 * week);
        if (instant >= now)
            instants.append(instant);
    }
    return instants;
}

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
    if (!amount || *amount < 1) {
        showAlert(tr("يرجى إدخال مبلغ الخصم بشكل صحيح (مثال: 5000 أو 15000 أو 25,000)"));
        return std::nullopt;
    }
    return double(*amount);
}

void AddTaskController::_refuse(const QString &message)
{
    showAlert(message);
    submitting.set(false);
}

QCoro::Task<> AddTaskController::createTask()
{
    if (submitting.peek())
        co_return;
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

std::optional<std::pair<QString, QList<VisitLocation>>> AddTaskController::_kindAndStops() const
{
    QString kind = taskKind.peek();
    QList<VisitLocation> stops = kind == kVisit ? visitLocations.peek() : QList<VisitLocation>();
    if (kind == kVisit && stops.isEmpty()) {
        const QString &id = selectedAssigneeId.peek();
        const auto row = std::find_if(assignees.peek().cbegin(), assignees.peek().cend(),
            [&id](const TaskAssignee &assignee) { return assignee.id == id; });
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
        submitting.set(false);
        co_return;
    }
    const auto &[kind, stops] = *kindAndStops;
    QList<QDateTime> dues;
    if (isRecurring.peek()) {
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
    submitting.set(true);
    QPointer self(this);
    QString scope = recurringTaskScopeApiText(RecurringTaskScope::single);
    if (_editingSeriesCount && *_editingSeriesCount >= 2) {
        const std::optional<RecurringTaskScope> chosen
            = co_await pickRecurringTaskScopeGet(false, *_editingSeriesCount);
        if (!self)
            co_return;
        if (!chosen) {
            submitting.set(false);
            co_return;
        }
        scope = recurringTaskScopeApiText(*chosen);
    }
    TaskUpdate update;
    update.title = titleController.peek().trimmed();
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
    closeForm(_pageRoute, result);
    if (successMessage)
        //: A notice's title of the add task screen.
        showAlert(tr("تم"), *successMessage);
    co_return;
}

} // namespace corvantile

#include "moc_add_task_controller.cpp"
