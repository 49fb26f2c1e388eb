/*
 * Keeps a filtered, paged list of salary deductions together with a selection and its bulk
 * deletion. The filter methods change the period, calendar pick or employee and restart at page
 * one; later pages go through _append(), which skips rows already held. apiDateRange() turns the
 * filter into dates, with the calendar pick ahead of the period. A counter raised by each restart
 * and by a confirmed deletion lets a coroutine see after its wait that its answer is outdated and
 * drop it; QPointer checks guard against a destroyed controller. loadDirectory() fills names and
 * people separately, under a counter of its own.
 */
#include "controller/payroll/deductions_log_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "utils/salary_month_label.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QString ymd(QDate day)
{
    // Month and day are padded to two digits: 5 March 2024 becomes 2024-03-05.
    return u"%1-%2-%3"_s.arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

DeductionsDateRange between(QDate from, QDate to)
{
    return {ymd(from), ymd(to)};
}

} // namespace

// The month start is computed from _refDay, so _refDay must be declared before _refMonthStart in
// the class: members are initialized in declaration order.
DeductionsLogController::DeductionsLogController(QObject *parent)
    : platform::Controller(parent)
    , _refDay(OrganizationTimezone::orgTodayDateOnly().toQDate())
    , _refMonthStart(QDate(_refDay.year(), _refDay.month(), 1))
{ }

DeductionsLogController::~DeductionsLogController() = default;

DeductionsDateRange DeductionsLogController::periodWindow(int index, QDate refDay, QDate refMonthStart)
{
    // Both ends are included, hence the offsets of 2 and 6 for three and seven days. With 15 March
    // 2024 as the reference day, index 1 gives 13 to 15 March and index 2 gives 9 to 15 March.
    switch (index) {
    case 0:
        return between(refDay, refDay);
    case 1:
        return between(refDay.addDays(-2), refDay);
    case 2:
        return between(refDay.addDays(-6), refDay);
    case kPeriodThisMonth:
        return between(refMonthStart, QDate(refMonthStart.year(), refMonthStart.month(), refMonthStart.daysInMonth()));
    // Other indexes leave both ends of the range unset.
    default:
        return {};
    }
}

// The finest part given sets the width: a full date gives one day, February 2024 gives 2024-02-01
// to 2024-02-29, and 2024 alone the whole year. A day without a month is ignored.
DeductionsDateRange DeductionsLogController::calendarWindow(const std::optional<DeductionsCalendarFilter> &filter)
{
    if (!filter)
        return {};
    if (filter->month && filter->day) {
        const QDate day(filter->year, *filter->month, *filter->day);
        return between(day, day);
    }
    if (filter->month) {
        const QDate first(filter->year, *filter->month, 1);
        return between(first, QDate(first.year(), first.month(), first.daysInMonth()));
    }
    return between(QDate(filter->year, 1, 1), QDate(filter->year, 12, 31));
}

bool DeductionsLogController::hasMoreAfter(const SalaryDeductionsPage &answer)
{
    // A page count in the answer decides: page 2 of 3 has more, page 3 of 3 has not. Without one,
    // a full page is taken to mean that another may follow, which can cost one last empty request.
    if (answer.pages > 0)
        return answer.page < answer.pages;
    return answer.items.size() >= kPageSize;
}

QString DeductionsLogController::formatIqd(double amount)
{
    return formatMoney(amount);
}

// The position in this list is the period index, so the order must match the cases of
// periodWindow().
QStringList DeductionsLogController::periodLabels()
{
    //: The period chip of the deductions log that shows today's deductions.
    return {tr("اليوم"),
        //: The period chip of the deductions log that shows the last three days' deductions.
        tr("آخر 3 أيام"),
        //: The period chip of the deductions log that shows this week's deductions.
        tr("هذا الأسبوع"),
        //: The period chip of the deductions log that shows this month's deductions.
        tr("هذا الشهر"),
        //: The period chip of the deductions log that shows all deductions.
        tr("الكل")};
}

QString DeductionsLogController::calendarFilterLabel(const std::optional<DeductionsCalendarFilter> &filter)
{
    if (!filter)
        return {};
    if (filter->month && filter->day)
        return u"%1/%2/%3"_s.arg(*filter->day, 2, 10, QLatin1Char('0'))
            .arg(*filter->month, 2, 10, QLatin1Char('0'))
            .arg(filter->year);
    if (filter->month)
        return salaryMonthLabel(*filter->month) + u' ' + QString::number(filter->year);
    //: A text of the deductions log screen.
    return tr("سنة ") + QString::number(filter->year);
}

QString DeductionsLogController::periodLabel() const
{
    const std::optional<DeductionsCalendarFilter> &filter = calendar.get();
    if (filter)
        return calendarFilterLabel(filter);
    // An index outside the list gives an empty label.
    return periodLabels().value(periodIndex.get());
}

QString DeductionsLogController::activeFilterLabel() const
{
    QStringList parts;
    const std::optional<DeductionsCalendarFilter> &filter = calendar.get();
    if (filter)
        //: A text of the deductions log screen.
        parts.append(tr("نتائج: ") + calendarFilterLabel(filter));
    else
        parts.append(periodLabels().value(periodIndex.get()));
    if (const std::optional<LeavePickedEmployee> &person = selectedEmployee.get())
        parts.append(person->name);
    return parts.join(u" · "_s);
}

DeductionsDateRange DeductionsLogController::apiDateRange() const
{
    // The calendar pick hides the period without changing it, so the period applies again once the
    // pick is cleared.
    if (calendar.peek())
        return calendarWindow(calendar.peek());
    return periodWindow(periodIndex.peek(), _refDay, _refMonthStart);
}

QString DeductionsLogController::nameFor(const QString &employeeId) const
{
    // An unknown id and a blank name both end as the dash, so a row never shows an empty name.
    const QString name = namesById.peek().value(employeeId).trimmed();
    return name.isEmpty() ? u"—"_s : name;
}

bool DeductionsLogController::allFilterItemsSelected() const
{
    // Compared with the total of the whole filter, not with the loaded rows: 50 selected out of
    // 120 is not all, even when only 50 are loaded.
    return total.peek() > 0 && !_items.isEmpty() && selectedIds.peek().size() >= total.peek();
}

int DeductionsLogController::calendarMaxYear()
{
    return OrganizationTimezone::orgTodayDateOnly().year + 1;
}

int DeductionsLogController::calendarInitialYear() const
{
    return calendar.peek() ? calendar.peek()->year : _refDay.year();
}

bool DeductionsLogController::canLoadMore() const
{
    // A running first load will replace the list, and select-all fetches the following pages
    // itself, so neither may overlap with a new page request.
    return hasMore.peek() && !loading.peek() && !loadingMore.peek() && !selectingAll.peek();
}

std::optional<QString> DeductionsLogController::_employeeId() const
{
    if (const std::optional<LeavePickedEmployee> &person = selectedEmployee.peek())
        return person->id;
    return std::nullopt;
}

std::optional<QString> DeductionsLogController::_branchId()
{
    return Workspace::branchId();
}

QCoro::Task<> DeductionsLogController::refresh()
{
    QPointer self(this);
    co_await loadDirectory();
    if (!self)
        co_return;
    // Whether to keep the rows is decided after the directory wait, from the list's state at that
    // moment.
    co_await _loadFirstPage(listLoad.peek().isShown());
}

QCoro::Task<> DeductionsLogController::loadDirectory()
{
    QPointer self(this);
    // Of two overlapping loads only the later one may publish; the earlier finds the counter
    // changed and leaves.
    const quint64 generation = ++_directoryGeneration;
    const std::optional<QString> branchId = _branchId();
    QList<EmployeeListRow> employees;
    QList<BranchAdminUser> admins;
    try {
        employees = (co_await EmployeesApiService().fetchAllEmployees(branchId)).items;
    } catch (const std::exception &) {
        // The names already known stay.
        co_return;
    }
    if (!self)
        co_return;
    // Admins are an addition: if they cannot be read, the employees are still published. A failure
    // of the employee request above publishes nothing.
    try {
        admins = co_await BranchAdminsApiService().fetchBranchAdmins(branchId);
    } catch (const std::exception &) {
        admins.clear();
    }
    if (!self || generation != _directoryGeneration)
        co_return;
    QHash<QString, QString> names;
    QList<LeavePickedEmployee> people;
    for (const EmployeeListRow &row : std::as_const(employees)) {
        const QString name = row.fullName.trimmed().isEmpty() ? u"—"_s : row.fullName;
        const QString role = row.jobTitle.trimmed().isEmpty() ? tr("موظف (دور افتراضي)") : row.jobTitle;
        names.insert(row.id, name);
        people.append(LeavePickedEmployee {row.id, name, role, row.profileImageUrl});
    }
    // Only an admin with a proxy employee id can be listed, since that id is the key for names and
    // for the employee filter. Inserting replaces a name already held for the same id.
    for (const BranchAdminUser &admin : std::as_const(admins)) {
        const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
        if (proxy.isEmpty())
            continue;
        const QString fullName = admin.fullName.value_or(QString()).trimmed();
        const QString name = fullName.isEmpty() ? admin.email : fullName;
        names.insert(proxy, name);
        //: A text of the deductions log screen.
        people.append(LeavePickedEmployee {proxy, name, tr("مدير فرع"), admin.profileImageUrl});
    }
    // The first entry for an id stays. Employees were added before admins, so a person found in
    // both keeps the employee's role and picture here.
    QSet<QString> seen;
    QList<LeavePickedEmployee> kept;
    for (const LeavePickedEmployee &person : std::as_const(people)) {
        const QString key = person.id.trimmed();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(person);
    }
    namesById.set(std::move(names));
    directory.set(std::move(kept));
}

void DeductionsLogController::_setItems(QList<FinanceMovement> items)
{
    // _items, _itemIds and loadedAmount change together: _append() relies on the id set to
    // recognise rows and adds to the sum instead of counting again. The signal comes last, when
    // all three agree.
    _items = std::move(items);
    _itemIds.clear();
    double sum = 0;
    for (const FinanceMovement &item : std::as_const(_items)) {
        _itemIds.insert(item.id);
        sum += item.amount;
    }
    loadedAmount.set(sum);
    Q_EMIT itemsReset();
}

void DeductionsLogController::_beginFirstPage()
{
    // Raising the counter makes requests in flight drop their answers. They then return without
    // clearing their own flags, so loadingMore and selectingAll are cleared here on their behalf.
    ++_generation;
    loading.set(true);
    error.set(std::nullopt);
    loadingMore.set(false);
    selectingAll.set(false);
    _page = 1;
    hasMore.set(true);
    total.set(0);
    listLoad.set(LoadState());
    _setItems({});
}

QCoro::Task<> DeductionsLogController::loadFirstPage()
{
    return _loadFirstPage(false);
}

QCoro::Task<> DeductionsLogController::_loadFirstPage(bool keep)
{
    QPointer self(this);
    // When kept, the present rows stay until the answer replaces them; otherwise they are emptied
    // at once and the load state starts afresh.
    if (keep) {
        ++_generation;
        loadingMore.set(false);
        selectingAll.set(false);
    } else {
        _beginFirstPage();
    }
    // Taken after the counter was raised, so it names this load; any later restart makes it
    // differ.
    const quint64 generation = _generation;
    const DeductionsDateRange range = apiDateRange();
    try {
        SalaryDeductionsPage answer
            = co_await FinanceApiService().getSalaryDeductionsPage(_employeeId(), kPageSize, 1, range.from, range.to);
        if (!self || generation != _generation)
            co_return;
        _page = 1;
        // A repeated id within the page keeps its first row, so ids A, B, A give two rows.
        QList<FinanceMovement> items;
        QSet<QString> ids;
        for (FinanceMovement &item : answer.items) {
            if (!ids.contains(item.id)) {
                ids.insert(item.id);
                items.append(std::move(item));
            }
        }
        answer.items.clear();
        // The paging values are set before _setItems() emits itemsReset, so a directly connected
        // slot reads those of the new list.
        hasMore.set(hasMoreAfter(SalaryDeductionsPage {items, answer.total, answer.page, answer.pages}));
        total.set(answer.total);
        _setItems(std::move(items));
        listLoad.set(LoadState::answered());
        loading.set(false);
    } catch (const std::exception &failure) {
        if (!self || generation != _generation)
            co_return;
        // The load state decides whether this failure takes over the list. Only then are the rows
        // dropped and the error published; otherwise they remain.
        const LoadState failed = listLoad.peek().failedWith(failure);
        if (failed.isFailed()) {
            error.set(failed.failure);
            _setItems({});
        }
        listLoad.set(failed);
        loading.set(false);
    }
}

// Adds a later page. With select set, the new rows also join the selection as they arrive.
void DeductionsLogController::_append(const SalaryDeductionsPage &answer, bool select)
{
    // The signal needs the old size: with 20 rows held and a page of 20 of which 2 are known, it
    // reports first 20 and count 18.
    const int first = int(_items.size());
    double sum = loadedAmount.peek();
    // Read now and not when select-all began, so what the user ticked or unticked during the wait
    // is kept.
    QSet<QString> chosen = selectedIds.peek();
    // Pages can overlap when records are added between two requests; a row already held is neither
    // shown nor summed twice.
    for (const FinanceMovement &item : answer.items) {
        if (_itemIds.contains(item.id))
            continue;
        _itemIds.insert(item.id);
        _items.append(item);
        sum += item.amount;
        const QString id = item.id.trimmed();
        if (select && !id.isEmpty())
            chosen.insert(id);
    }
    // Taken from the answer, as the next request asks for _page + 1.
    _page = int(answer.page);
    hasMore.set(hasMoreAfter(answer));
    loadedAmount.set(sum);
    if (select)
        selectedIds.set(std::move(chosen));
    if (_items.size() > first)
        Q_EMIT itemsAppended(first, int(_items.size()) - first);
}

QCoro::Task<> DeductionsLogController::loadNextPage()
{
    if (!canLoadMore())
        co_return;
    QPointer self(this);
    const quint64 generation = _generation;
    loadingMore.set(true);
    const DeductionsDateRange range = apiDateRange();
    try {
        const SalaryDeductionsPage answer = co_await FinanceApiService().getSalaryDeductionsPage(
            _employeeId(), kPageSize, _page + 1, range.from, range.to);
        if (!self || generation != _generation)
            co_return;
        _append(answer, false);
        loadingMore.set(false);
    } catch (const std::exception &) {
        if (!self || generation != _generation)
            co_return;
        loadingMore.set(false);
        // A failed page ends the paging, so scrolling does not repeat the request; the next
        // successful first-page load decides afresh.
        hasMore.set(false);
    }
}

QCoro::Task<> DeductionsLogController::applyPeriodFilter(int index)
{
    periodIndex.set(index);
    // A pick left in place would override the period just chosen.
    calendar.set(std::nullopt);
    co_await loadFirstPage();
}

QCoro::Task<> DeductionsLogController::applyCalendarPick(std::optional<DeductionsCalendarFilter> pick)
{
    // The reference days move with the pick, missing parts counting as 1: May 2023 gives
    // 2023-05-01 for both. An empty pick leaves them alone.
    if (pick) {
        _refDay = QDate(pick->year, pick->month.value_or(1), pick->day.value_or(1));
        _refMonthStart = QDate(pick->year, pick->month.value_or(1), 1);
    }
    calendar.set(pick);
    co_await loadFirstPage();
}

QCoro::Task<> DeductionsLogController::clearCalendarFilterAndReload()
{
    calendar.set(std::nullopt);
    co_await loadFirstPage();
}

QCoro::Task<> DeductionsLogController::setEmployeeFilter(std::optional<LeavePickedEmployee> employee)
{
    selectedEmployee.set(std::move(employee));
    co_await loadFirstPage();
}

void DeductionsLogController::toggleSelection(const QString &id)
{
    const QString key = id.trimmed();
    if (key.isEmpty())
        return;
    // Removing tells whether the id was there; if not, it is added. Ids are trimmed here as in
    // select-all, so both use the same key.
    selectedIds.update([&key](QSet<QString> &ids) {
        if (!ids.remove(key))
            ids.insert(key);
    });
}

void DeductionsLogController::clearSelection()
{
    selectedIds.set({});
}

QCoro::Task<> DeductionsLogController::toggleSelectAll()
{
    if (selectingAll.peek() || loading.peek() || _items.isEmpty())
        co_return;
    // A second press with everything selected clears the selection instead.
    if (allFilterItemsSelected()) {
        clearSelection();
        co_return;
    }
    // Loaded rows are selected at once, before any request, so a failure further on still leaves
    // them selected.
    QSet<QString> chosen = selectedIds.peek();
    for (const FinanceMovement &item : std::as_const(_items)) {
        const QString id = item.id.trimmed();
        if (!id.isEmpty())
            chosen.insert(id);
    }
    selectedIds.set(std::move(chosen));
    if (!hasMore.peek())
        co_return;
    QPointer self(this);
    const quint64 generation = _generation;
    selectingAll.set(true);
    const DeductionsDateRange range = apiDateRange();
    try {
        // _append() advances _page and refreshes hasMore, which is what ends the loop. A restart
        // during a wait ends it too, through the counter.
        while (hasMore.peek()) {
            const SalaryDeductionsPage answer = co_await FinanceApiService().getSalaryDeductionsPage(
                _employeeId(), kPageSize, _page + 1, range.from, range.to);
            if (!self || generation != _generation)
                co_return;
            _append(answer, true);
        }
    } catch (const std::exception &) {
        // Stops quietly; what was selected stays selected.
    }
    // After a restart the flag may already belong to another run, so only the run that is still
    // current clears it.
    if (self && generation == _generation)
        selectingAll.set(false);
}

QCoro::Task<> DeductionsLogController::deleteSelected()
{
    // A copy: the ids counted in the prompt are the ones sent, even if the selection changes while
    // it is open.
    const QStringList ids = selectedIds.peek().values();
    if (ids.isEmpty() || deleting.peek())
        co_return;
    QPointer self(this);
    const QString count = QString::number(ids.size());
    // Set before the prompt opens, so a second call meanwhile returns at once and does not open
    // another.
    deleting.set(true);
    const bool confirmed = co_await CommonPrompts::current().confirmDeletion(
        //: A text of the deductions log screen.
        tr("تأكيد الحذف"), tr("هل أنت متأكد من حذف %1 خصم؟").arg(count),
        //: The cancel button of the prompt that deletes the chosen deductions.
        tr("إلغاء"),
        //: The delete button of the prompt that deletes the chosen deductions.
        tr("حذف"));
    if (!self)
        co_return;
    if (!confirmed) {
        deleting.set(false);
        co_return;
    }
    // Page answers still in flight may hold rows about to be deleted, so they are made outdated.
    // The loading flag also keeps new pages and select-all from starting.
    ++_generation;
    loading.set(true);
    qint64 deleted = 0;
    try {
        deleted = co_await FinanceApiService().bulkDeleteDeductions(ids);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        loading.set(false);
        deleting.set(false);
        //: A notice's title of the deductions log screen.
        showAlert(tr("تنبيه"), displayMessage(failure));
        co_return;
    }
    if (!self)
        co_return;
    // The deleted ids must not count as selected in the reloaded list. The reload itself clears
    // loading; deleting stays set until it is done.
    selectedIds.set({});
    co_await refresh();
    if (!self)
        co_return;
    // The notice uses the number returned by the service, which need not equal the number of ids
    // sent.
    deleting.set(false);
    //: A notice's title of the deductions log screen.
    showAlert(tr("تم"), tr("تم حذف %1 خصم").arg(QString::number(deleted)));
}

} // namespace corvantile

#include "moc_deductions_log_controller.cpp"
