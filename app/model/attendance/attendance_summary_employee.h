#pragma once

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// State of one side (arrival or departure) of an employee on today's board.
enum class AttendancePresenceKind { onTime, late, absent, onLeave, delegatePresent, suspended };

// One line of the daily attendance summary: one employee, one side.
struct AttendanceSummaryEmployee
{
    QString employeeId;
    QString name;
    QString jobTitle;
    QString timeLabel = u"—"_s;
    AttendancePresenceKind kind = AttendancePresenceKind::absent;
    std::optional<QString> profileImageUrl;
    std::optional<int> lateMinutes;
    bool isDeparture = false;
    QString effectiveWorkStartTime = u"09:00"_s;
    QString effectiveWorkEndTime = u"17:00"_s;
    bool isDelegate = false;

    // Arabic in both interface languages.
    [[nodiscard]] QString statusLabelAr() const;
    // A record of this side exists that the manager may cancel.
    [[nodiscard]] bool canCancelRecord() const;
    // The missing record of this side may be added (never a delegate's departure).
    [[nodiscard]] bool canAddRecord() const;

    friend bool operator==(const AttendanceSummaryEmployee &, const AttendanceSummaryEmployee &) = default;
};

} // namespace corvantile
