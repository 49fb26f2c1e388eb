#pragma once

#include "rules/salaries_due.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

inline constexpr int kFinMgmtFilterCount = 3;

// The payroll list's filters in index order: all, payment due, payment not due.
[[nodiscard]] QStringList finMgmtFilterLabels();

// The due chip's words; the day count is read only for monthly pay, the due state only for a daily wage.
[[nodiscard]] QString finMgmtDueChipText(bool active, bool dailyDueLoading, std::optional<bool> dailyDue,
    std::optional<int> daysUntilDue, const QString &salaryType);
[[nodiscard]] QString finMgmtDueChipText(const PaymentDueFacts &facts);

struct PaymentDueChipColours
{
    QColor background;
    QColor text;

    friend bool operator==(const PaymentDueChipColours &, const PaymentDueChipColours &) = default;
};

[[nodiscard]] PaymentDueChipColours paymentDueChipColours(const PaymentDueFacts &facts);
// The chip's thin border.
[[nodiscard]] QColor paymentDueChipBorder();

} // namespace corvantile
