#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// Texts of the employee form and the request values read from them. Shared by the form, the bulk apply of one
// field and the account permissions.

// Every "," removed, then trimmed; empty or not a number gives 0.
[[nodiscard]] double parseSalary(const QString &text);
// A whole number of 0 or more; anything else (empty, negative, fraction, letters) gives none. Also the allowed
// minutes.
[[nodiscard]] std::optional<qint64> parseOptionalLeaveQuota(const QString &text);
// Every "," removed; a number above 0, else none.
[[nodiscard]] std::optional<double> parseOptionalDeductionPerMinute(const QString &text);
// A decimal comma reads as a point; empty or not a number gives none.
[[nodiscard]] std::optional<double> parseFlexibleRequiredHours(const QString &text);
// Off passes; on needs hours from 0.5 to 24.
[[nodiscard]] bool isValidFlexibleWorkHoursInput(bool flexibleWorkHours, const QString &hoursText);
// Exactly "yyyy/MM/dd" with month 1 to 12 and day 1 to 31; a day past the month's end rolls into the next month.
[[nodiscard]] std::optional<QDate> firstPaymentWallFromText(const QString &text);
// That day's midnight on the organisation's clock, as a UTC instant.
[[nodiscard]] std::optional<QDateTime> firstPaymentTextToApiUtc(const QString &text);
// The organisation's calendar day of the instant as "yyyy/MM/dd"; none gives "".
[[nodiscard]] QString formatFirstPaymentField(const std::optional<QDateTime> &instant);
// A picked day as "yyyy/MM/dd".
[[nodiscard]] QString formDateText(QDate date);
// The rounded whole amount grouped by thousands: 2500000.49 gives "2,500,000".
[[nodiscard]] QString formatSalaryDisplay(double value);
// A rate as its field text: "" when absent or not above 0, a whole number without decimals, else the shortest
// decimal without grouping (0.5 stays 0.5).
[[nodiscard]] QString fmtDed(const std::optional<double> &rate);
// Whole hours without decimals (8), others in the shortest decimal form (7.5); none gives "".
[[nodiscard]] QString flexibleRequiredHoursText(const std::optional<double> &hours);
// Plain digits, "" for none.
[[nodiscard]] QString wholeNumberText(const std::optional<qint64> &value);
// Empty gives 5; a whole number from 1 to 120, else none.
[[nodiscard]] std::optional<qint64> parseAutoIfpDuration(const QString &text);
// Every "," removed; empty gives none; a number of 0 or more, else none.
[[nodiscard]] std::optional<double> parseAutoIfpDeduction(const QString &text);
// A typed phone is refused unless its digits are 11 beginning with "07"; an empty one passes.
[[nodiscard]] bool isRefusedPhone(const QString &phone);

} // namespace corvantile
