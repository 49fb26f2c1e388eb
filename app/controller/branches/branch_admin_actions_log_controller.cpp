/*
 * Audit rows are fetched page by page for an anchor day and period, collected in items, and
 * filtered by the actor's e-mail on the client. Each load takes a new _generation number, and an
 * answer is used only if its number is still current, so a superseded request changes nothing.
 * Since the filter sees only rows already fetched, it may match none of them; _fetchUntilMatch
 * then pulls further pages until one matches or paging stops. The static methods at the end turn a
 * row into a title and into indented JSON.
 */
#include "controller/branches/branch_admin_actions_log_controller.h"

#include "controller/branch/workspace.h"
#include "controller/branches/branches_prompts.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "service_layer/branch_admin_audit_api_service.h"
#include "service_layer/branch_admins_api_service.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

/* TRANSLATOR corvantile::BranchAdminActionsLogController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString normalizedEmail(const QString &email)
{
    return email.trimmed().toLower();
}

// An action without a translation is returned as the server sent it, so the title still names it.
QString actionWord(const QString &action)
{
    if (action == u"create"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("إضافة");
    if (action == u"update"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("تعديل");
    if (action == u"delete"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("حذف");
    if (action == u"cancel"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("إلغاء");
    return action;
}

QString entityWord(const QString &type)
{
    if (type == u"employees"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("موظف");
    if (type == u"tasks"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("مهمة");
    if (type == u"finance_payout"_s)
        //: A text of the branch admin actions log screen.
        return BranchAdminActionsLogController::tr("صرف راتب");
    return type;
}

// The amount the record held after the action, else before it.
std::optional<double> recordAmount(const BranchAdminActionLogRow &row)
{
    // The after side is tried first. An amount that is null or text counts as absent, so after
    // {"amount": null} with before {"amount": 50} gives 50.
    for (const std::optional<json::Json> *side : {&row.after, &row.before}) {
        if (*side && side->value().is_object()) {
            const auto found = side->value().find("amount");
            if (found != side->value().end() && found->is_number())
                return found->get<double>();
        }
    }
    return std::nullopt;
}

// What the record is, as a person reads it: its label, else its employee's name with the amount; never its id.
QString recordLabel(const BranchAdminActionLogRow &row)
{
    if (row.entityLabel && !row.entityLabel->trimmed().isEmpty())
        return row.entityLabel->trimmed();
    const QString name = row.employeeName.value_or(QString()).trimmed();
    // Without a name the amount is not shown alone; the empty result makes actionTitle drop the
    // colon as well.
    if (name.isEmpty())
        return {};
    const std::optional<double> amount = recordAmount(row);
    return amount ? name + u" — "_s + formatMoney(*amount) : name;
}

} // namespace

BranchAdminActionsLogController::BranchAdminActionsLogController(QObject *parent)
    : platform::Controller(parent)
    , anchorDay(OrganizationTimezone::orgTodayDateOnly())
{
    // The zero timer starts the first load from the event loop, after construction has finished.
    // With this as its context, it does not fire if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { platform::detach(this, load(kToday)); });
}

BranchAdminActionsLogController::~BranchAdminActionsLogController() = default;

QCoro::Task<> BranchAdminActionsLogController::load(QString period)
{
    co_await _load(std::move(period), false);
}

QCoro::Task<> BranchAdminActionsLogController::refresh()
{
    // Passing true leaves the present rows in place during the request; load passes false and
    // empties the list first.
    co_await _load(lastActionsLogPeriod.peek(), true);
}

QCoro::Task<> BranchAdminActionsLogController::_load(QString period, bool keepRows)
{
    QPointer self(this);
    // From here on, any request still in flight is outdated, and both its success and its failure
    // are dropped.
    const quint64 generation = ++_generation;
    lastActionsLogPeriod.set(period);
    // Saved because both numbers are zeroed before the request; the failure branch may need them
    // back.
    const qint64 shownPage = _page;
    const qint64 shownPages = _pages;
    if (keepRows) {
        listLoad.set(listLoad.peek().retrying());
    } else {
        items.set({});
        listLoad.set(LoadState());
    }
    isLoading.set(true);
    // A loadMore overtaken by this load returns without resetting its flag. Left set, it would
    // block all further paging.
    isLoadingMore.set(false);
    errorText.set(std::nullopt);
    _page = 0;
    _pages = 0;
    try {
        const BranchAdminActionLogsPageResult result
            = co_await BranchAdminAuditApiService().fetchManagerActions(anchorDay.peek(), 1, period);
        if (!self || generation != _generation)
            co_return;
        _page = 1;
        _pages = result.pages;
        items.set(result.items);
        listLoad.set(LoadState::answered());
        // Must be false before _fetchUntilMatch runs, since that loop and loadMore both refuse to
        // work while it is set.
        isLoading.set(false);
    } catch (...) {
        if (!self || generation != _generation)
            co_return;
        const QString message = displayMessage(std::current_exception());
        const LoadState failed = listLoad.peek().failedWith(message);
        // Kept rows keep their paging, so the next page is not one already shown.
        if (failed.isStale()) {
            _page = shownPage;
            _pages = shownPages;
        }
        errorText.set(message);
        listLoad.set(failed);
        isLoading.set(false);
        co_return;
    }
    co_await _fetchUntilMatch();
}

QCoro::Task<> BranchAdminActionsLogController::loadMore()
{
    if (isLoading.peek() || isLoadingMore.peek() || !hasMorePages())
        co_return;
    QPointer self(this);
    // Read, not raised: fetching another page does not outdate other requests, but a load started
    // meanwhile outdates this one.
    const quint64 generation = _generation;
    const qint64 next = _page + 1;
    isLoadingMore.set(true);
    try {
        const BranchAdminActionLogsPageResult result = co_await BranchAdminAuditApiService().fetchManagerActions(
            anchorDay.peek(), next, lastActionsLogPeriod.peek());
        if (!self || generation != _generation)
            co_return;
        _page = next;
        _pages = result.pages;
        items.update([&result](QList<BranchAdminActionLogRow> &rows) { rows.append(result.items); });
        isLoadingMore.set(false);
    } catch (...) {
        if (!self || generation != _generation)
            co_return;
        // A failed page ends the paging quietly: if page 3 of 7 fails, the count drops to 2 with
        // page 2 as the last one held. The rows stay and no error text is set; a later load or
        // refresh sets the count anew.
        _pages = _page;
        isLoadingMore.set(false);
    }
}

QCoro::Task<> BranchAdminActionsLogController::_fetchUntilMatch()
{
    QPointer self(this);
    // The conditions are tested afresh after each page, so clearing the filter or starting a new
    // load during the wait also ends the search.
    while (self && branchAdminEmailFilter.peek() && visibleItems().isEmpty() && hasMorePages() && !isLoadingMore.peek()
        && !isLoading.peek()) {
        // An unchanged page number means loadMore added nothing, as after a failed request, so the
        // search stops instead of asking again.
        const qint64 before = _page;
        co_await loadMore();
        if (!self || _page == before)
            co_return;
    }
}

bool BranchAdminActionsLogController::_matches(const BranchAdminActionLogRow &row) const
{
    const std::optional<QString> &filter = branchAdminEmailFilter.peek();
    const QString wanted = filter ? normalizedEmail(*filter) : QString();
    // A filter that is blank after trimming lets every row through, just as no filter does.
    return wanted.isEmpty() || normalizedEmail(row.actorEmail) == wanted;
}

QList<BranchAdminActionLogRow> BranchAdminActionsLogController::visibleItems() const
{
    QList<BranchAdminActionLogRow> shown;
    for (const BranchAdminActionLogRow &row : items.peek())
        if (_matches(row))
            shown.append(row);
    return shown;
}

void BranchAdminActionsLogController::setBranchAdminFilter(std::optional<QString> email, const QString &label)
{
    // Set before the search starts, because _fetchUntilMatch reads the filter in its first check
    // and would otherwise judge by the old one.
    branchAdminEmailFilter.set(std::move(email));
    branchAdminFilterLabel.set(label);
    platform::detach(this, _fetchUntilMatch());
}

// No fetch is needed here: without a filter, all rows already held become visible.
void BranchAdminActionsLogController::clearBranchAdminFilter()
{
    branchAdminEmailFilter.set(std::nullopt);
    branchAdminFilterLabel.set(QString());
}

// Only stores the day. The rows of the previous day stay until a load runs, as pickDate does right
// after.
void BranchAdminActionsLogController::setAnchorDay(CivilDate day)
{
    anchorDay.set(day);
}

QCoro::Task<> BranchAdminActionsLogController::pickDate()
{
    QPointer self(this);
    const std::optional<QDate> picked
        = co_await CommonPrompts::current().pickDate(anchorDay.peek().toQDate(), QDate(2023, 1, 1), QDate(2100, 1, 1));
    if (!self || !picked)
        co_return;
    setAnchorDay(CivilDate::fromQDate(*picked));
    // Uses load rather than refresh, so that rows of the old day are not shown under the new date
    // while waiting.
    co_await load(lastActionsLogPeriod.peek());
}

QCoro::Task<> BranchAdminActionsLogController::openBranchAdminFilter()
{
    QPointer self(this);
    const std::optional<QString> branchId = Workspace::branchId();
    QList<BranchAdminUser> admins;
    std::optional<QString> error;
    try {
        admins = co_await BranchAdminsApiService().fetchBranchAdmins(branchId);
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the text is kept for the prompt below.
        // The prompt opens even after a failure, with an empty list and this text.
        error = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    const std::optional<BranchAdminFilterChoice> choice
        = co_await BranchesPrompts::current().pickBranchAdminFilter(std::move(admins), std::move(error));
    // Closing the prompt without a choice keeps the current filter.
    if (!self || !choice)
        co_return;
    if (choice->all)
        clearBranchAdminFilter();
    else
        setBranchAdminFilter(choice->email, choice->label);
}

// An "update" of "employees" labelled "Ali" reads "تعديل موظف: Ali"; without a label the title
// ends after the second word.
QString BranchAdminActionsLogController::actionTitle(const BranchAdminActionLogRow &row)
{
    const QString head = actionWord(row.action) + u' ' + entityWord(row.entityType);
    const QString label = recordLabel(row);
    return label.isEmpty() ? head : head + u": "_s + label;
}

QString BranchAdminActionsLogController::prettyJson(const json::Json &value)
{
    return QString::fromStdString(value.dump(2, ' ', false, json::Json::error_handler_t::replace));
}

QString BranchAdminActionsLogController::detailsJson(const BranchAdminActionLogRow &row)
{
    json::Json details = json::Json::object();
    // An absent side becomes null, so both keys are present in the text whatever the action was.
    details["before"] = row.before.value_or(json::Json());
    details["after"] = row.after.value_or(json::Json());
    return prettyJson(details);
}

} // namespace corvantile

#include "moc_branch_admin_actions_log_controller.cpp"
