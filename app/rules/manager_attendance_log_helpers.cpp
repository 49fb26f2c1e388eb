/*
 * Decides which attendance corrections a manager may make on one employee-day, and formats the
 * day's total. managerDayContextFromLogDay() fills a context, whose methods then answer in two
 * steps: whether that side of the day is open to correction at all, and whether a time is already
 * there. Adding and cancelling the same side therefore exclude each other.
 */
#include "rules/manager_attendance_log_helpers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

/* TRANSLATOR ManagerAttendanceLog

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Delegates are not barred here, unlike in allowsCheckOut().
bool allowsCheckIn(const ManagerDayAttendanceContext &context)
{
    return !context.isLeave && !context.isFuture && context.menuMode != ManagerAttendanceMenuMode::checkOutOnly;
}

bool allowsCheckOut(const ManagerDayAttendanceContext &context)
{
    return !context.isLeave && !context.isFuture && !context.isDelegate
        && context.menuMode != ManagerAttendanceMenuMode::checkInOnly;
}

std::optional<int> minutesOfLabel(const QString &text)
{
    // Static, so the pattern is built once and reused for later labels.
    static const QRegularExpression pattern(u"^(AM|PM)\\s*(\\d{1,2}):(\\d{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The remainder turns hour 12 into 0 before the half day is added: "AM 12:15" gives minute 15,
    // "PM 12:15" gives 735 and "PM 05:30" gives 1050.
    const int hour = match.captured(2).toInt() % 12 + (match.captured(1) == QLatin1String("PM") ? 12 : 0);
    return hour * 60 + match.captured(3).toInt();
}

} // namespace

bool ManagerDayAttendanceContext::canAddCheckIn() const
{
    return allowsCheckIn(*this) && !hasCheckIn;
}

bool ManagerDayAttendanceContext::canCancelCheckIn() const
{
    return allowsCheckIn(*this) && hasCheckIn;
}

bool ManagerDayAttendanceContext::canAddCheckOut() const
{
    return allowsCheckOut(*this) && !hasCheckOut;
}

bool ManagerDayAttendanceContext::canCancelCheckOut() const
{
    return allowsCheckOut(*this) && hasCheckOut;
}

bool ManagerDayAttendanceContext::hasAnyMenuAction() const
{
    return canAddCheckIn() || canCancelCheckIn() || canAddCheckOut() || canCancelCheckOut();
}

bool managerLogHasRecordedTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != u"—"_s && trimmed != u"لا يوجد"_s;
}

// workEnd comes before workStart here, and both are strings, so swapped arguments would compile
// unnoticed.
ManagerDayAttendanceContext managerDayContextFromLogDay(const QString &checkInText, const QString &checkOutText,
    const QString &employeeName, bool rowsHaveCheckIn, bool rowsHaveCheckOut, bool isDelegate, bool isFuture,
    bool isLeave, const QString &dayYmd, const QString &workEnd, const QString &workStart)
{
    ManagerDayAttendanceContext context;
    context.employeeName = employeeName;
    context.dayYmd = dayYmd;
    context.workStart = workStart;
    context.workEnd = workEnd;
    context.isDelegate = isDelegate;
    context.hasCheckIn = rowsHaveCheckIn || managerLogHasRecordedTime(checkInText);
    context.hasCheckOut = rowsHaveCheckOut || managerLogHasRecordedTime(checkOutText);
    context.isLeave = isLeave;
    context.isFuture = isFuture;
    return context;
}

QString managerCorrectionBusyKey(const QString &dayYmd, const QString &attendanceType)
{
    return dayYmd + QLatin1Char(':') + attendanceType;
}

QString attendanceDayTotalLabel(const QString &checkInText, const QString &checkOutText, const QString &noTotalText)
{
    const std::optional<int> in = minutesOfLabel(checkInText);
    const std::optional<int> out = minutesOfLabel(checkOutText);
    if (!in || !out)
        return noTotalText;
    // From "PM 10:00" to "AM 06:00" the difference is 360 - 1320 = -960, and adding 1440 gives
    // 480, shown as 8 hours and 0 minutes. Equal labels give 0, not a full day.
    int difference = *out - *in;
    if (difference < 0)
        difference += 24 * 60;
    // Each arg() fills the lowest placeholder left, so the hours must come before the minutes.
    return QCoreApplication::translate("ManagerAttendanceLog", "اجمالي: %1 س، %2 د")
        .arg(difference / 60)
        .arg(difference % 60);
}

} // namespace corvantile
