/*
 * Turns two clock texts into a label with the hours and minutes between them. Both go through
 * parse12hToMinutes, and if either cannot be read, the label says there is no total.
 */
#include "rules/attendance_compact_total.h"

#include <QCoreApplication>
#include <QRegularExpression>

/* TRANSLATOR AttendanceCompactTotal

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

std::optional<int> parse12hToMinutes(const QString &text)
{
    static const QRegularExpression weekday(u"\\s*\\([^()]*\\)$"_s);
    static const QRegularExpression time(u"^(AM|PM)\\s*(\\d{1,2}):(\\d{2})$"_s);
    QString shown = text.trimmed();
    // The bracketed ending must go first, because the time pattern allows nothing after the
    // minutes.
    shown.remove(weekday);
    const QRegularExpressionMatch match = time.match(shown);
    if (!match.hasMatch())
        return std::nullopt;
    // The remainder maps 12 to 0: "AM 12:05" gives 5 minutes and "PM 12:05" gives 725.
    const int hour = match.captured(2).toInt() % 12 + (match.captured(1) == u"PM"_s ? 12 : 0);
    return hour * 60 + match.captured(3).toInt();
}

QString attendanceCompactTotalLabel(const QString &checkIn, const QString &checkOut)
{
    const std::optional<int> in = parse12hToMinutes(checkIn);
    const std::optional<int> out = parse12hToMinutes(checkOut);
    if (!in || !out)
        return QCoreApplication::translate("AttendanceCompactTotal", "اجمالي: لا يوجد");
    int minutes = *out - *in;
    // Check-out fell after midnight: 1320 to 390 gives -930, then 510, shown as 8 and 30.
    if (minutes < 0)
        minutes += 1440;
    return QCoreApplication::translate("AttendanceCompactTotal", "اجمالي: %1 س، %2 د")
        .arg(minutes / 60)
        .arg(minutes % 60);
}

} // namespace corvantile
