/*
 * Works out when a salary falls due and whether a person counts as due. salaryDueAnchor picks the
 * instant whose day of the month repeats, monthlyDaysUntilDue turns it into a count of days, and
 * PaymentDueFacts answers from such a count or, for a daily wage, from a decided flag. Its two
 * answers are not opposites: an inactive person or an undecided daily wage gets false from both.
 */
#include "rules/salaries_due.h"

#include "core/organization_timezone.h"
#include "model/employees/employee_list_row.h"

#include <QDate>

#include <algorithm>

namespace corvantile {

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

std::optional<int> monthlyDaysUntilDue(const std::optional<QDateTime> &anchor, CivilDate today)
{
    if (!anchor || !anchor->isValid())
        return std::nullopt;
    const int dueDay = OrganizationTimezone::dateOnlyOrg(*anchor).day;
    const QDate from = today.toQDate();
    QDate candidate(today.year, today.month, std::clamp(dueDay, 1, daysInMonth(today.year, today.month)));
    if (candidate < from) {
        // The anchor's own day is limited afresh for the next month. On 31 January with due day
        // 30, the next date is 28 February in a common year, 28 days away.
        const QDate next = QDate(today.year, today.month, 1).addMonths(1);
        candidate = QDate(next.year(), next.month(), std::clamp(dueDay, 1, daysInMonth(next.year(), next.month())));
    }
    return int(from.daysTo(candidate));
}

std::optional<int> monthlyDaysUntilDue(const std::optional<QDateTime> &anchor)
{
    return monthlyDaysUntilDue(anchor, OrganizationTimezone::orgTodayDateOnly());
}

std::optional<QDateTime> salaryDueAnchor(const EmployeeListRow &row)
{
    if (row.firstSalaryPayoutAt && row.firstSalaryPayoutAt->isValid())
        return row.firstSalaryPayoutAt;
    if (row.createdAt && row.createdAt->isValid())
        return row.createdAt;
    return std::nullopt;
}

bool PaymentDueFacts::isPaymentDue() const
{
    if (!active)
        return false;
    if (daily)
        return !dailyLoading && dailyDue.value_or(false);
    return daysUntilDue == 0;
}

bool PaymentDueFacts::isPaymentNotDue() const
{
    if (!active)
        return false;
    if (daily)
        return !dailyLoading && dailyDue.has_value() && !*dailyDue;
    // A monthly salary without a day count, as after a missing anchor, counts as not due.
    return !daysUntilDue || *daysUntilDue >= 1;
}

} // namespace corvantile
