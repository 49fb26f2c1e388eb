/*
 * Turns a year and a month counted from 1 into date texts, day limits and neighbouring months.
 */
#include "controller/reports/report_month.h"

#include "core/civil_date_time.h"
#include "core/organization_timezone.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace corvantile {

QString ReportMonth::firstDay(int year, int month)
{
    return u"%1-%2-01"_s.arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

QString ReportMonth::lastDay(int year, int month)
{
    // February 2024 gives 29; a month outside 1 to 12 makes an invalid QDate, which has 0 days.
    const int days = QDate(year, month, 1).daysInMonth();
    return u"%1-%2-%3"_s.arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(days, 2, 10, QLatin1Char('0'));
}

CivilDate ReportMonth::countedToday(int year, int month)
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // With today 14 March 2025, April 2025 gives 14 March and February 2025 gives 28 February.
    if (year > today.year || (year == today.year && month >= today.month))
        return today;
    return CivilDate {year, month, QDate(year, month, 1).daysInMonth()};
}

int ReportMonth::organisationYear()
{
    return OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc()).year;
}

void ReportMonth::shift(int &year, int &month, int step)
{
    // Wraps a single step: December + 1 is 13, so January of the next year.
    month += step;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
}

} // namespace corvantile
