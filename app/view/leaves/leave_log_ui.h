#pragma once

#include "model/leaves/employee_leave_period_row.h"
#include "model/leaves/leave_log_entry.h"

#include <QString>

#include <optional>

namespace corvantile {

// The labels of a leave log entry or of a granted period, in the given language.
class LeaveLogUi final
{
public:
    LeaveLogUi() = delete;

    // Kinds compare exactly: "daily", "daily_paid" and "daily_unpaid" are daily, "timed" hourly, none or empty a
    // leave day of the system, anything else shown as written.
    [[nodiscard]] static QString kindLabel(const std::optional<QString> &kind);
    // Hourly: "start · from – to" (the same in both languages); else one day alone or "from … to …", whose dates
    // follow a left-to-right mark so that each reads as written.
    [[nodiscard]] static QString dateLine(const LeaveLogEntry &entry);
    [[nodiscard]] static QString dateLine(const EmployeeLeavePeriodRow &period);
    [[nodiscard]] static QString statusLabel(const LeaveLogEntry &entry);

private:
    [[nodiscard]] static QString _dateLine(const std::optional<QString> &kind, const QString &startDate,
        const QString &endDate, const std::optional<QString> &startTime, const std::optional<QString> &endTime);
};

} // namespace corvantile
