#pragma once

#include "core/civil_date.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

struct EmployeeListRow;

// Number of days of the month (28 to 31).
[[nodiscard]] int daysInMonth(int year, int month);

// Whole days from today to the next monthly due day: the anchor's day of the month on the organisation's calendar,
// limited to the length of the month it falls in. 0 on the due day; none without an anchor.
[[nodiscard]] std::optional<int> monthlyDaysUntilDue(const std::optional<QDateTime> &anchor, CivilDate today);
// The same from the organisation's today.
[[nodiscard]] std::optional<int> monthlyDaysUntilDue(const std::optional<QDateTime> &anchor);

// The first salary payout when there is one, else the creation time.
[[nodiscard]] std::optional<QDateTime> salaryDueAnchor(const EmployeeListRow &row);

// What the payroll list knows of one person's pay: the chip and the two due filters read the same facts.
struct PaymentDueFacts
{
    bool active = false;
    bool daily = false;
    // Daily wage: the month's due state is being worked out.
    bool dailyLoading = false;
    // Daily wage: decided due or paid; none while undecided.
    std::optional<bool> dailyDue;
    // Monthly salary, active only: days to the next due day.
    std::optional<int> daysUntilDue;

    [[nodiscard]] bool isPaymentDue() const;
    [[nodiscard]] bool isPaymentNotDue() const;
};

} // namespace corvantile
