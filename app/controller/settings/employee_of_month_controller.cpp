/*
 * Shows a branch's employee ranking for one month, starting at the organisation's current one.
 * shiftMonth() and pickMonth() change the month and call load(), which reads the branch id from
 * the route argument and asks the server. Overlapping loads are told apart by a ticket, and
 * _shownMonth records which month the held ranking belongs to.
 */
#include "controller/settings/employee_of_month_controller.h"

#include "controller/common_prompts.h"
#include "controller/settings/settings_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"

#include "platform/detach.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeOfMonthController::EmployeeOfMonthController(QVariant argument, QObject *parent)
    : QObject(parent)
    , _argument(std::move(argument))
{
    const CivilDate current = organisationMonthStart();
    year.set(current.year);
    month.set(current.month);
}

EmployeeOfMonthController::~EmployeeOfMonthController() = default;

std::optional<QString> EmployeeOfMonthController::branchIdFrom(const QVariant &argument)
{
    if (argument.typeId() != QMetaType::QVariantMap && argument.typeId() != QMetaType::QVariantHash)
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    // The "branch_id" key goes first and "branchId" is read only when it is missing or null. A
    // "branch_id" of blanks gives no id, even if "branchId" is filled.
    QVariant value = map.value(u"branch_id"_s);
    if (!value.isValid() || value.isNull())
        value = map.value(u"branchId"_s);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString id = value.toString().trimmed();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

CivilDate EmployeeOfMonthController::organisationMonthStart()
{
    // Taken in the organisation's time, not UTC: late on 31 March UTC, an organisation ahead of
    // UTC may already be in April.
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    return {now.year, now.month, 1};
}

bool EmployeeOfMonthController::canGoNextMonth() const
{
    // Both dates are the first of their month, so only year and month decide. If the current month
    // is March 2025, February allows a step on and March does not.
    return CivilDate {year.get(), month.get(), 1} < organisationMonthStart();
}

QCoro::Task<> EmployeeOfMonthController::load()
{
    const std::optional<QString> branchId = branchIdFrom(_argument);
    if (!branchId) {
        rankingLoad.set(LoadState().failedWith(kBranchIdMissing));
        loading.set(false);
        co_return;
    }
    const quint64 ticket = ++_loadTicket;
    QPointer self(this);
    // Copied before the wait, since the user may move to another month meanwhile; the answer is
    // then filed under the month that was asked for.
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    // Another month's ranking never stands for this one's.
    if (std::pair(shownYear, shownMonth) != _shownMonth) {
        // Clearing _shownMonth along with the ranking means that going back to the earlier month
        // before any answer also starts from an empty state.
        ranking.update([](std::optional<BranchEmployeeMonthRankings> &shown) { shown.reset(); });
        _shownMonth = {};
        rankingLoad.set(LoadState());
    } else {
        // The same month asked again keeps its ranking on screen while the request runs, and also
        // if it fails.
        rankingLoad.set(rankingLoad.peek().retrying());
    }
    loading.set(true);
    try {
        BranchEmployeeMonthRankings answer
            = co_await _branches.fetchEmployeeMonthRankings(*branchId, shownYear, shownMonth);
        if (!self)
            co_return;
        // The newest ask has the last word.
        if (ticket == _loadTicket) {
            ranking.update([&answer](std::optional<BranchEmployeeMonthRankings> &shown) { shown = std::move(answer); });
            _shownMonth = {shownYear, shownMonth};
            rankingLoad.set(LoadState::answered());
        }
    } catch (...) {
        if (!self)
            co_return;
        if (ticket == _loadTicket)
            rankingLoad.set(rankingLoad.peek().failedWith(displayMessage(std::current_exception())));
    }
    // An overtaken load leaves loading on, because the newer one is still running and turns it off
    // itself.
    if (ticket == _loadTicket)
        loading.set(false);
}

void EmployeeOfMonthController::shiftMonth(int delta)
{
    int nextMonth = month.peek() + delta;
    int nextYear = year.peek();
    // Loops so that a step of more than a year works too: March 2025 with -15 gives -12, then 0,
    // then 12, which is December 2023.
    while (nextMonth < 1) {
        nextMonth += 12;
        --nextYear;
    }
    while (nextMonth > 12) {
        nextMonth -= 12;
        ++nextYear;
    }
    // Refuses a month after the organisation's current one before anything is stored, so the shown
    // month and its ranking stay as they are.
    if (organisationMonthStart() < CivilDate {nextYear, nextMonth, 1})
        return;
    year.set(nextYear);
    month.set(nextMonth);
    platform::detach(this, load());
}

QCoro::Task<> EmployeeOfMonthController::pickMonth()
{
    QPointer self(this);
    const CivilDate current = organisationMonthStart();
    const std::optional<CommonPrompts::MonthChoice> picked
        = co_await SettingsPrompts::current().pickEmployeeOfMonthMonth(year.peek(), month.peek(), current);
    // The controller may have gone while the dialog was open; with no choice made, the month stays
    // and nothing is loaded.
    if (!self || !picked)
        co_return;
    year.set(picked->year);
    month.set(picked->month);
    co_await load();
}

} // namespace corvantile

#include "moc_employee_of_month_controller.cpp"
