/*
 * Keeps a paged list of a branch's tasks and narrows it on the client. refreshTasksPaging and
 * loadMoreTasksIfNeeded both go through _loadTasksPage, which fetches a page, loads the staff when
 * an assignee is unknown, and turns rows into items. Page loads carry a Ticket of generation and
 * branch, and an answer whose ticket no longer matches is dropped without touching the flags.
 * _reset and each page-1 load raise the generation, so they own the flags from then on. Deletions
 * remove rows locally; the confirmed one also announces the change and reloads.
 */
#include "controller/branch/branch_task_board_controller.h"

#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "controller/tasks/recurring_task_scope_choice.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "rules/task_board_period.h"
#include "rules/task_status_rules.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"
#include "utils/app_time_format.h"

#include "platform/clock.h"
#include "platform/detach.h"

#include <QLoggingCategory>

#include <algorithm>
#include <initializer_list>

namespace corvantile {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTaskBoard, "corvantile.task_board")

namespace {

using NameLookup = QHash<QString, QString>;
using ImageLookup = QHash<QString, std::optional<QString>>;

// The name sent with the row wins over the one from the staff list; when both are blank the item
// keeps its default name. Both lookups use the trimmed employee id, the form under which
// _loadBranchStaff stores its keys.
BranchTaskItem taskItemOf(const TaskListRow &row, const NameLookup &names, const ImageLookup &images)
{
    BranchTaskItem item;
    item.id = row.id;
    item.employeeId = row.employeeId;
    item.title = row.title;
    const QString employeeKey = row.employeeId.trimmed();
    const QString rowName = row.assigneeName.value_or(QString()).trimmed();
    const QString known = names.value(employeeKey).trimmed();
    if (!rowName.isEmpty())
        item.assigneeName = rowName;
    else if (!known.isEmpty())
        item.assigneeName = known;
    // Gives nullopt for an unknown employee as well as for a known one without a picture.
    item.assigneeImageUrl = images.value(employeeKey);
    item.dueLabel = AppTimeFormat::dayMonthAndTime12hOrg(row.dueDate);
    item.dueAt = row.dueDate;
    item.dueDay = OrganizationTimezone::dateOnlyOrg(row.dueDate);
    // The status is worked out from the due date as the row arrives; dueAt is kept as well, since
    // filteredTasks passes the current time to the filter.
    item.status = taskEffectiveApiStatus(row.status, row.dueDate);
    item.completedLate = row.completedLate;
    item.recurringSeriesId = row.recurringSeriesId;
    item.recurringSeriesCount = row.recurringSeriesCount;
    return item;
}

bool hasAccessToken()
{
    return !TokenStorage::accessToken().value_or(QString()).isEmpty();
}

QString successTitle()
{
    //: A text of the branch task board screen.
    return BranchTaskBoardController::tr("تم");
}

} // namespace

// The filter keeps its result between reads, so it has to hear of every input: the list through
// tasksChanged, the four choices through choiceChanged. A new filter choice must be added to this
// list, or filteredTasks could return an outdated result.
BranchTaskBoardController::BranchTaskBoardController(Workspace *workspace, QObject *parent)
    : platform::Controller(parent)
    , taskPeriodAnchorDate(OrganizationTimezone::orgTodayDateOnly())
    , _workspace(workspace)
{
    connect(&tasks, &platform::ObservableBase::changed, this, [this] { _filter.tasksChanged(); });
    for (const platform::ObservableBase *choice : std::initializer_list<const platform::ObservableBase *> {
             &taskFilter, &taskPeriod, &taskPeriodAnchorDate, &taskEmployeeFilterId})
        connect(choice, &platform::ObservableBase::changed, this, [this] { _filter.choiceChanged(); });
}

BranchTaskBoardController::~BranchTaskBoardController() = default;

// The branch id is recorded before connecting, so the first change signal is compared with the
// branch the board opened on. branchChosen goes straight to _reset, without that comparison.
void BranchTaskBoardController::onInit()
{
    _loadedBranchId = branchId();
    if (!_workspace)
        return;
    connect(
        &_workspace->branch, &platform::ObservableBase::changed, this, &BranchTaskBoardController::_onBranchChanged);
    connect(_workspace, &Workspace::noticed, this, &BranchTaskBoardController::_onNotice);
    connect(_workspace, &Workspace::branchChosen, this, &BranchTaskBoardController::_reset);
}

QString BranchTaskBoardController::branchId() const
{
    return _workspace ? _workspace->branch.peek().id : QString();
}

void BranchTaskBoardController::_onBranchChanged()
{
    // A fresh copy of the same branch keeps the board; another branch empties it.
    if (branchId() != _loadedBranchId)
        _reset();
}

// The board's own notices are skipped because confirmAndDeleteTask reloads by itself. A staff
// change only lowers the flag: names already known stay in use until ensureBranchStaffLoaded or a
// page with an unknown assignee fetches the staff again.
void BranchTaskBoardController::_onNotice(WorkspaceNotice notice, const QObject *sender)
{
    if (sender == this || isClosed())
        return;
    if (notice == WorkspaceNotice::employeesChanged)
        branchStaffLoaded.set(false);
    else if (notice == WorkspaceNotice::tasksChanged && tasksLoaded.peek())
        platform::detach(this, refreshSelectedTab());
}

// Empties the board but starts no load; the filter and period choices survive. Raising the
// generation cuts off loads under way, and since those then leave the flags alone, the loading
// flags must be cleared here.
void BranchTaskBoardController::_reset()
{
    _loadedBranchId = branchId();
    tasks.update([](QList<BranchTaskItem> &list) { list.clear(); });
    _employeeNamesById.clear();
    _employeeImagesById.clear();
    branchStaff.set({});
    branchStaffLoaded.set(false);
    branchStaffLoading.set(false);
    ++_generation;
    _tasksPage = 1;
    tasksLoaded.set(false);
    tasksHasMore.set(true);
    tasksLoading.set(false);
    tasksLoadingMore.set(false);
    tasksLoad.set(LoadState());
}

// The branch is compared live as well as the generation, so an answer is refused as soon as the
// workspace's branch differs, even if _reset has not run yet.
bool BranchTaskBoardController::_isCurrentTasks(const Ticket &ticket) const
{
    return ticket.generation == _generation && ticket.branchId == branchId();
}

// The error is held until the flags are settled and only then rethrown, so the caller sees a
// consistent board. If the controller is gone, the error is swallowed.
QCoro::Task<> BranchTaskBoardController::refreshTasksPaging(bool silent)
{
    QPointer self(this);
    if (!silent)
        tasksLoading.set(true);
    // The tasks shown stay until page 1 answers; a failure keeps them with their paging.
    const bool loaded = tasksLoaded.peek();
    // Paging is remembered before it is reset, for the case that the reload fails and the old
    // tasks stay.
    const int page = _tasksPage;
    const bool hasMore = tasksHasMore.peek();
    tasksLoaded.set(false);
    // A page still on its way belongs to the list being replaced: its answer is dropped.
    const Ticket ticket {++_generation, branchId()};
    _tasksPage = 1;
    tasksLoadingMore.set(false);
    tasksHasMore.set(true);
    std::exception_ptr failure;
    try {
        if (hasAccessToken())
            co_await _loadTasksPage(ticket, true);
    } catch (const std::exception &error) {
        failure = std::current_exception();
        if (self && _isCurrentTasks(ticket))
            tasksLoad.set(tasksLoad.peek().failedWith(error));
    }
    if (!self)
        co_return;
    // A newer reload or a branch switch owns the flags now.
    if (_isCurrentTasks(ticket)) {
        if (!failure) {
            tasksLoaded.set(true);
            // Page 1 answered, so the paging that _loadTasksPage has just set stands.
            tasksLoad.set(LoadState::answered());
        } else if (tasksLoad.peek().isStale()) {
            // With three pages shown _tasksPage was 4. Putting 4 back makes the next request
            // continue the list; left at 1 it would append the first page a second time.
            _tasksPage = page;
            tasksHasMore.set(hasMore);
            tasksLoaded.set(loaded);
        }
        tasksLoading.set(false);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void BranchTaskBoardController::retryTasks()
{
    tasksLoad.set(tasksLoad.peek().retrying());
    platform::detach(this, refreshSelectedTab());
}

QCoro::Task<> BranchTaskBoardController::loadMoreTasksIfNeeded()
{
    // tasksLoadingMore is raised during a page-1 load too, so scrolling cannot request a page
    // beside a running reload.
    if (tasksLoadingMore.peek() || !tasksHasMore.peek() || !hasAccessToken())
        co_return;
    co_await _loadTasksPage(_tasksTicket(), false);
}

// _tasksPage moves on only after the page is in the list. With replace the caller must have set it
// to 1 first, as refreshTasksPaging does.
QCoro::Task<> BranchTaskBoardController::_loadTasksPage(Ticket ticket, bool replace)
{
    QPointer self(this);
    tasksLoadingMore.set(true);
    const int page = _tasksPage;
    TasksListResult result;
    try {
        result = co_await TasksApiService().fetchTasks(ticket.branchId, {}, kTasksPageSize, page);
    } catch (...) {
        // A load that lost its ticket must not lower the flag, which may now belong to a newer
        // load.
        if (self && _isCurrentTasks(ticket))
            tasksLoadingMore.set(false);
        throw;
    }
    if (!self || !_isCurrentTasks(ticket))
        co_return;

    // An assignee the staff loaded so far does not know: the whole branch's staff names and pictures it.
    const bool unknownAssignee
        = std::any_of(result.items.cbegin(), result.items.cend(), [this](const TaskListRow &row) {
              const QString id = row.employeeId.trimmed();
              return !id.isEmpty() && !_employeeImagesById.contains(id);
          });
    // The pictures map is the test of who is known, because it gets an entry for every staff
    // member with an id, even without a name or picture. Once the staff is loaded, an assignee
    // missing from it does not trigger another fetch on each page.
    if (unknownAssignee && !branchStaffLoaded.peek()) {
        co_await _loadBranchStaff();
        // Waiting for the staff is a second suspension, so the ticket is tested again. A failed
        // staff load does not stop the page: its rows are added without the missing names.
        if (!self || !_isCurrentTasks(ticket))
            co_return;
    }

    QList<BranchTaskItem> arrived;
    arrived.reserve(result.items.size());
    for (const TaskListRow &row : result.items)
        arrived.append(taskItemOf(row, _employeeNamesById, _employeeImagesById));
    if (replace)
        tasks.set(std::move(arrived));
    else
        tasks.update([&arrived](QList<BranchTaskItem> &list) { list.append(arrived); });
    // With a page count, 60 tasks at 25 a page make 3 pages: after page 2 there is more, after
    // page 3 there is not. Without a count, paging goes on until a page comes back empty.
    const bool more = result.pages <= 0 ? !result.items.isEmpty() : page < result.pages;
    if (more)
        _tasksPage = page + 1;
    tasksHasMore.set(more);
    tasksLoadingMore.set(false);
}

QCoro::Task<> BranchTaskBoardController::ensureBranchStaffLoaded()
{
    if (branchStaffLoaded.peek() || branchStaffLoading.peek() || !hasAccessToken())
        co_return;
    co_await _loadBranchStaff();
}

// The branch asked for is remembered and compared after the wait, so another branch's staff never
// enters the maps. Errors are only logged, and branchStaffLoaded stays as it was.
QCoro::Task<> BranchTaskBoardController::_loadBranchStaff()
{
    QPointer self(this);
    const QString asked = branchId();
    branchStaffLoading.set(true);
    EmployeesListResult staff;
    try {
        staff = co_await EmployeesApiService().fetchAllEmployees(asked);
    } catch (const std::exception &e) {
        qCDebug(lcTaskBoard) << "branch staff not loaded:" << e.what();
        if (self && branchId() == asked)
            branchStaffLoading.set(false);
        co_return;
    }
    if (!self || branchId() != asked)
        co_return;
    // Entries are merged into the maps, not rebuilt, so an employee no longer listed keeps the
    // name and picture for tasks already assigned. A blank name does not overwrite an earlier one.
    for (const EmployeeListRow &employee : staff.items) {
        const QString id = employee.id.trimmed();
        const QString name = employee.fullName.trimmed();
        if (id.isEmpty())
            continue;
        if (!name.isEmpty())
            _employeeNamesById.insert(id, name);
        // Inserted even without a picture, since the key alone marks the employee as known to
        // _loadTasksPage.
        _employeeImagesById.insert(id, employee.profileImageUrl);
    }
    branchStaff.set(staff.items);
    branchStaffLoaded.set(true);
    branchStaffLoading.set(false);
}

QList<BranchTaskItem> BranchTaskBoardController::filteredTasks() const
{
    TaskBoardFilter::Choice choice;
    choice.window = taskPeriodWindow(taskPeriod.peek(), taskPeriodAnchorDate.peek());
    choice.status = taskFilter.peek();
    // No employee filter is passed on as an empty id.
    choice.employeeId = taskEmployeeFilterId.peek().value_or(QString()).trimmed();
    // The clock is read on every call: a task turns overdue without a reload.
    return _filter.shown(tasks.peek(), choice, platform::Clock::nowMsSinceEpoch());
}

void BranchTaskBoardController::setTaskPeriod(int index)
{
    if (index >= 0 && index <= 3)
        taskPeriod.set(index);
}

void BranchTaskBoardController::setTaskFilter(int index)
{
    if (index >= 0 && index <= 3)
        taskFilter.set(index);
}

void BranchTaskBoardController::setTaskEmployeeFilter(const QString &employeeId, const QString &)
{
    const QString id = employeeId.trimmed();
    // A blank id is stored as nullopt, the same value clearTaskEmployeeFilter sets, so there is
    // one form of no filter.
    taskEmployeeFilterId.set(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

void BranchTaskBoardController::clearTaskEmployeeFilter()
{
    taskEmployeeFilterId.set(std::nullopt);
}

QCoro::Task<> BranchTaskBoardController::pickTaskPeriodAnchorDate()
{
    QPointer self(this);
    const QDate anchor = taskPeriodAnchorDate.peek().toQDate();
    // The range follows the anchor's year: an anchor in 2025 allows 2024-01-01 to 2027-12-31.
    // Picking a date near an end shifts the range for the next pick.
    const QDate first(anchor.year() - 1, 1, 1);
    const QDate last(anchor.year() + 2, 12, 31);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(anchor, first, last);
    // A dismissed picker leaves the anchor as it is.
    if (!self || !picked)
        co_return;
    taskPeriodAnchorDate.set(CivilDate::fromQDate(*picked));
}

void BranchTaskBoardController::showDay(const CivilDate &day)
{
    taskPeriodAnchorDate.set(day);
    taskPeriod.set(0);
    taskFilter.set(0);
}

void BranchTaskBoardController::showOverdueOfTheDay()
{
    // The anchor date and the employee filter are left as they are.
    taskFilter.set(1);
    taskPeriod.set(0);
}

QCoro::Task<> BranchTaskBoardController::refreshSelectedTab()
{
    // The loading flag is raised only for a board never loaded and empty; otherwise the reload is
    // quiet. refreshTasksPaging lowers the flag even when called as silent.
    if (!tasksLoaded.peek() && tasks.peek().isEmpty())
        tasksLoading.set(true);
    try {
        co_await refreshTasksPaging(true);
    } catch (const std::exception &e) {
        // The failure is already recorded in tasksLoad for the view, so logging it is enough here.
        qCDebug(lcTaskBoard) << "tasks not loaded:" << e.what();
    }
}

void BranchTaskBoardController::_removeTasksWhere(const std::function<bool(const BranchTaskItem &)> &match)
{
    tasks.update([&match](QList<BranchTaskItem> &list) { list.removeIf(match); });
}

// The item is taken by value because the coroutine outlives the caller's statement while it waits
// for the dialogs; a reference could dangle. For a series the scope question stands in for the
// confirmation.
QCoro::Task<> BranchTaskBoardController::confirmAndDeleteTask(BranchTaskItem item)
{
    QPointer self(this);
    RecurringTaskScope scope = RecurringTaskScope::single;
    if (item.isPartOfRecurringSeries()) {
        // An unknown series size is presented as 1.
        const qint64 size = item.recurringSeriesCount.value_or(1);
        const std::optional<RecurringTaskScope> answer = co_await pickRecurringTaskScopeGet(true, size);
        if (!self || !answer)
            co_return;
        scope = *answer;
    } else {
        const QString title = item.title.trimmed();
        const QString question = title.isEmpty() ? tr("هل تريد حذف هذه المهمة؟") : tr("هل تريد حذف «%1»؟").arg(title);
        //: A heading of the branch task board screen.
        const QString heading = tr("حذف المهمة");
        //: A text of the branch task board screen.
        const QString cancel = tr("إلغاء");
        //: A text of the branch task board screen.
        const QString confirm = tr("حذف");
        const bool confirmed = co_await CommonPrompts::current().confirmDeletion(heading, question, cancel, confirm);
        if (!self || !confirmed)
            co_return;
    }
    try {
        const QString scopeText = recurringTaskScopeApiText(scope);
        const qint64 count = co_await TasksApiService().deleteTask(item.id, scopeText);
        if (!self)
            co_return;
        // Rows leave the list before the reload answers, so deleted tasks do not linger on screen.
        // For a series this reaches the loaded rows sharing its id; for another scope just the one
        // row goes, and the reload brings the server's view of the rest.
        if (scope == RecurringTaskScope::series) {
            const QString series = item.recurringSeriesId.value_or(QString());
            _removeTasksWhere([&series](const BranchTaskItem &task) { return task.recurringSeriesId == series; });
        } else {
            _removeTasksWhere([&item](const BranchTaskItem &task) { return task.id == item.id; });
        }
        // Passing this as the sender lets _onNotice ignore the notice here while other listeners
        // react.
        if (_workspace)
            _workspace->announce(WorkspaceNotice::tasksChanged, this);
        co_await refreshTasksPaging(true);
        if (!self)
            co_return;
        // The wording follows the count the server returned, not the rows removed locally: 5 names
        // the number and the series, 1 gives the single-task text.
        showAlert(successTitle(), count >= 2 ? tr("تم حذف %1 مهمة من السلسلة").arg(count) : tr("تم حذف 1 مهمة"));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showAlert(displayMessage(e));
    }
}

// An error from the request goes to the caller with the list untouched. On success just the local
// row is removed; no notice is announced and no page is reloaded.
QCoro::Task<> BranchTaskBoardController::deleteTaskDirect(QString taskId)
{
    QPointer self(this);
    const QString scope = recurringTaskScopeApiText(RecurringTaskScope::single);
    co_await TasksApiService().deleteTask(taskId, scope);
    if (!self)
        co_return;
    _removeTasksWhere([&taskId](const BranchTaskItem &task) { return task.id == taskId; });
}

} // namespace corvantile

#include "moc_branch_task_board_controller.cpp"
