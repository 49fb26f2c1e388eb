#pragma once

#include <QList>
#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// One row of the organisation's working week; the times stay as the server sent them until a time is picked.
struct WorkWeekDay
{
    QString name;
    QString start = u"09:00"_s;
    QString end = u"17:00"_s;
    bool enabled = false;
};

// The weekday (1 = Monday .. 7 = Sunday) of row 0..6 of the week, Sunday first; the row is clamped into 0..6.
[[nodiscard]] int workWeekRowWeekday(int row);
// The seven rows before the server answers: Sunday to Thursday on, 09:00 to 17:00.
[[nodiscard]] QList<WorkWeekDay> initialWorkWeek();
// The weekdays of the enabled rows, ascending (Sunday, 7, last).
[[nodiscard]] QList<int> enabledWorkWeekdays(const QList<WorkWeekDay> &days);
// Hours of the enabled rows; an end not after the start runs into the next day.
[[nodiscard]] double weeklyWorkHours(const QList<WorkWeekDay> &days);
// "40 ساعة", "42.5 ساعة", or "—" when there are no hours.
[[nodiscard]] QString weeklyWorkHoursLabel(double hours);

} // namespace corvantile
