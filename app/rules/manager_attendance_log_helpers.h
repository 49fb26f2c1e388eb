#pragma once

#include <QString>

namespace corvantile {

enum class ManagerAttendanceMenuMode { full, checkInOnly, checkOutOnly };

// What a manager may correct on one employee-day.
struct ManagerDayAttendanceContext
{
    QString employeeName;
    QString dayYmd; // yyyy-MM-dd
    QString workStart; // HH:mm proposed for an added check-in
    QString workEnd; // HH:mm proposed for an added check-out
    bool isDelegate = false;
    bool hasCheckIn = false;
    bool hasCheckOut = false;
    bool isLeave = false;
    bool isFuture = false;
    ManagerAttendanceMenuMode menuMode = ManagerAttendanceMenuMode::full;

    // Leave days and days after today allow nothing; delegates get no check-out actions.
    [[nodiscard]] bool canAddCheckIn() const;
    [[nodiscard]] bool canCancelCheckIn() const;
    [[nodiscard]] bool canAddCheckOut() const;
    [[nodiscard]] bool canCancelCheckOut() const;
    [[nodiscard]] bool hasAnyMenuAction() const;

    friend bool operator==(const ManagerDayAttendanceContext &, const ManagerDayAttendanceContext &) = default;
};

// False for a blank text, "—" and "لا يوجد".
[[nodiscard]] bool managerLogHasRecordedTime(const QString &text);

// The context of a month-log day in the full mode; a day has a check-in when its rows hold one or its check-in
// text is a recorded time (the same for the check-out).
[[nodiscard]] ManagerDayAttendanceContext managerDayContextFromLogDay(const QString &checkInText,
    const QString &checkOutText, const QString &employeeName, bool rowsHaveCheckIn, bool rowsHaveCheckOut,
    bool isDelegate, bool isFuture, bool isLeave, const QString &dayYmd, const QString &workEnd,
    const QString &workStart);

// The key a page holds while a correction of the day runs: "2025-03-10:check_out".
[[nodiscard]] QString managerCorrectionBusyKey(const QString &dayYmd, const QString &attendanceType);

// "اجمالي: 8 س، 30 د" from two time labels "AM 09:00" / "PM 05:30" (a check-out before the check-in wraps past
// midnight); noTotalText when either label is not exactly such a time.
[[nodiscard]] QString attendanceDayTotalLabel(
    const QString &checkInText, const QString &checkOutText, const QString &noTotalText);

} // namespace corvantile
