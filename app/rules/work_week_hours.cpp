#include "rules/work_week_hours.h"

#include "rules/employee_shift_times.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

/* TRANSLATOR WorkWeekHours

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<int, 7> kRowWeekdays {7, 1, 2, 3, 4, 5, 6};

} // namespace

int workWeekRowWeekday(int row)
{
    return kRowWeekdays.at(static_cast<std::size_t>(std::clamp(row, 0, 6)));
}

QList<WorkWeekDay> initialWorkWeek()
{
    //: A text of the work week hours.
    const std::array<QString, 7> names {QCoreApplication::translate("WorkWeekHours", "الأحد"),
        //: A text of the work week hours.
        QCoreApplication::translate("WorkWeekHours", "الاثنين"),
        //: A text of the work week hours.
        QCoreApplication::translate("WorkWeekHours", "الثلاثاء"),
        //: A text of the work week hours.
        QCoreApplication::translate("WorkWeekHours", "الاربعاء"),
        //: A text of the work week hours.
        QCoreApplication::translate("WorkWeekHours", "الخميس"),
        //: Friday, a day row of the work week hours of a new employee.
        QCoreApplication::translate("WorkWeekHours", "الجمعة"),
        //: A text of the work week hours.
        QCoreApplication::translate("WorkWeekHours", "السبت")};
    QList<WorkWeekDay> days;
    for (std::size_t row = 0; row < names.size(); ++row)
        days.append(WorkWeekDay {names.at(row), u"09:00"_s, u"17:00"_s, row < 5});
    return days;
}

QList<int> enabledWorkWeekdays(const QList<WorkWeekDay> &days)
{
    QList<int> weekdays;
    for (int row = 0; row < days.size(); ++row) {
        if (days.at(row).enabled)
            weekdays.append(workWeekRowWeekday(row));
    }
    std::sort(weekdays.begin(), weekdays.end());
    return weekdays;
}

double weeklyWorkHours(const QList<WorkWeekDay> &days)
{
    int minutes = 0;
    for (const WorkWeekDay &day : days) {
        if (day.enabled)
            minutes += shiftDurationMinutes(day.start, day.end);
    }
    return minutes / 60.0;
}

QString weeklyWorkHoursLabel(double hours)
{
    if (!(hours > 0))
        return u"—"_s;
    const double rounded = std::round(hours * 10) / 10;
    const double whole = std::round(rounded);
    const QString number = std::abs(rounded - whole) < 0.0001 ? QString::number(static_cast<qint64>(whole))
                                                              : QString::number(rounded, 'f', 1);
    //: A text of the work week hours.
    return QCoreApplication::translate("WorkWeekHours", "%1 ساعة").arg(number);
}

} // namespace corvantile
