#include "utils/salary_log_period_labels.h"

#include "utils/salary_month_label.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace corvantile::salary_log_labels {

QString chipLabel(int chip)
{
    static const std::array<QString, SalaryLogPeriod::kChipCount> labels
        = {u"اليوم"_s, u"اخر 3 ايام"_s, u"هذا الاسبوع"_s, u"هذا الشهر"_s, u"الكل"_s};
    return labels.at(static_cast<std::size_t>(std::clamp(chip, 0, SalaryLogPeriod::kChipCount - 1)));
}

QString monthYear(int year, int month)
{
    return salaryMonthName(std::clamp(month, 1, 12), false) + QLatin1Char(' ') + QString::number(year);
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
        return u"سنة "_s + QString::number(pick->year);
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
        return u"كل الفترات"_s;
    case SalaryLogPeriod::todayChip:
        return refDay(period);
    default:
        return refMonth(period);
    }
}

QString activeChip(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return u"نتائج: "_s + calendarFilter(period);
    return chipLabel(period.chip());
}

QString emptyHint(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return u"لا توجد مكافآت أو خصومات ضمن "_s + calendarFilter(period) + QLatin1Char('.');
    if (period.chip() == SalaryLogPeriod::allChip)
        return u"لا توجد مكافآت أو خصومات في فلتر «الكل»."_s;
    const QString when = period.chip() == SalaryLogPeriod::todayChip ? refDay(period) : refMonth(period);
    return u"لا توجد مكافآت أو خصومات ضمن "_s + when + u" وفلتر «"_s + chipLabel(period.chip()) + u"»."_s;
}

} // namespace corvantile::salary_log_labels
