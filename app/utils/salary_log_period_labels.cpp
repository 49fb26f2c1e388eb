#include "utils/salary_log_period_labels.h"

#include "utils/salary_month_label.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

/* TRANSLATOR SalaryLogPeriod

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile::salary_log_labels {

QString chipLabel(int chip)
{
    //: The period chip of the salary log that shows today's payouts.
    static constexpr std::array<const char *, SalaryLogPeriod::kChipCount> labels
        = {QT_TRANSLATE_NOOP("SalaryLogPeriod", "اليوم"),
            //: The period chip of the salary log that shows the last three days' payouts.
            QT_TRANSLATE_NOOP("SalaryLogPeriod", "اخر 3 ايام"),
            //: The period chip of the salary log that shows this week's payouts.
            QT_TRANSLATE_NOOP("SalaryLogPeriod", "هذا الاسبوع"),
            //: The period chip of the salary log that shows this month's payouts.
            QT_TRANSLATE_NOOP("SalaryLogPeriod", "هذا الشهر"),
            //: The period chip of the salary log that shows all payouts.
            QT_TRANSLATE_NOOP("SalaryLogPeriod", "الكل")};
    return QCoreApplication::translate(
        "SalaryLogPeriod", labels.at(static_cast<std::size_t>(std::clamp(chip, 0, SalaryLogPeriod::kChipCount - 1))));
}

QString monthYear(int year, int month)
{
    return arabicSalaryMonthName(std::clamp(month, 1, 12)) + QLatin1Char(' ') + QString::number(year);
}

QString dayMonthYear(const CivilDate &day)
{
    return QString::number(day.day) + QLatin1Char(' ') + monthYear(day.year, day.month);
}

QString refDay(const SalaryLogPeriod &period)
{
    return dayMonthYear(period.refDay());
}

QString refMonth(const SalaryLogPeriod &period)
{
    return monthYear(period.refMonthStart().year, period.refMonthStart().month);
}

QString calendarFilter(const SalaryLogPeriod &period)
{
    const std::optional<SalaryLogCalendarFilter> &pick = period.calendar();
    if (!pick)
        return {};
    if (!pick->month)
        //: A text of the salary log period labels.
        return QCoreApplication::translate("SalaryLogPeriod", "سنة %1").arg(pick->year);
    if (!pick->day)
        return monthYear(pick->year, *pick->month);
    return dayMonthYear(CivilDate {pick->year, *pick->month, *pick->day});
}

QString periodSubtitle(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return calendarFilter(period);
    switch (period.chip()) {
    case SalaryLogPeriod::allChip:
        //: A text of the salary log period labels.
        return QCoreApplication::translate("SalaryLogPeriod", "كل الفترات");
    case SalaryLogPeriod::todayChip:
        return refDay(period);
    default:
        return refMonth(period);
    }
}

QString activeChip(const SalaryLogPeriod &period)
{
    if (period.calendar())
        //: A text of the salary log period labels.
        return QCoreApplication::translate("SalaryLogPeriod", "نتائج: %1").arg(calendarFilter(period));
    return chipLabel(period.chip());
}

QString emptyHint(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return QCoreApplication::translate("SalaryLogPeriod", "لا توجد مكافآت أو خصومات ضمن %1.")
            .arg(calendarFilter(period));
    if (period.chip() == SalaryLogPeriod::allChip)
        return QCoreApplication::translate("SalaryLogPeriod", "لا توجد مكافآت أو خصومات في فلتر «الكل».");
    const QString when = period.chip() == SalaryLogPeriod::todayChip ? refDay(period) : refMonth(period);
    return QCoreApplication::translate("SalaryLogPeriod", "لا توجد مكافآت أو خصومات ضمن %1 وفلتر «%2».")
        .arg(when, chipLabel(period.chip()));
}

} // namespace corvantile::salary_log_labels
