#include "utils/salary_log_period_labels.h"

#include "utils/salary_month_label.h"

#include <algorithm>
#include <array>

namespace corvantile::salary_log_labels {

QString chipLabel(int chip)
{
    static const std::array<QString, SalaryLogPeriod::kChipCount> labels
        = {QStringLiteral("اليوم"), QStringLiteral("اخر 3 ايام"), QStringLiteral("هذا الاسبوع"),
            QStringLiteral("هذا الشهر"), QStringLiteral("الكل")};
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
        return QStringLiteral("سنة ") + QString::number(pick->year);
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
        return QStringLiteral("كل الفترات");
    case SalaryLogPeriod::todayChip:
        return refDay(period);
    default:
        return refMonth(period);
    }
}

QString activeChip(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return QStringLiteral("نتائج: ") + calendarFilter(period);
    return chipLabel(period.chip());
}

QString emptyHint(const SalaryLogPeriod &period)
{
    if (period.calendar())
        return QStringLiteral("لا توجد مكافآت أو خصومات ضمن ") + calendarFilter(period) + QLatin1Char('.');
    if (period.chip() == SalaryLogPeriod::allChip)
        return QStringLiteral("لا توجد مكافآت أو خصومات في فلتر «الكل».");
    const QString when = period.chip() == SalaryLogPeriod::todayChip ? refDay(period) : refMonth(period);
    return QStringLiteral("لا توجد مكافآت أو خصومات ضمن ") + when + QStringLiteral(" وفلتر «")
        + chipLabel(period.chip()) + QStringLiteral("».");
}

} // namespace corvantile::salary_log_labels
