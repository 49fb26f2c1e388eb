/*
 * Builds the attendance or the financial report page for a year and month and names the widget
 * with key(), so its object name tells which kind and tick it belongs to: financial with tick 3
 * gives "stats-fin-3".
 */
#include "view/branch/statistics_report_factory.h"

#include "view/reports/attendance_monthly_report_page.h"
#include "view/reports/financial_report_page.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QString StatisticsReportFactory::key(Kind kind, int tick)
{
    return (kind == Kind::financial ? u"stats-fin-"_s : u"stats-att-"_s) + QString::number(tick);
}

QWidget *StatisticsReportFactory::create(Kind kind, int tick, int year, int month, std::function<void()> onBack)
{
    // No parent is set here, so the caller has to place the page in a parent or delete it.
    QWidget *report = nullptr;
    if (kind == Kind::attendance)
        report = new AttendanceMonthlyReportPage(true, year, month, std::move(onBack));
    else
        report = new FinancialReportPage(true, year, month, std::move(onBack));
    report->setObjectName(key(kind, tick));
    return report;
}

} // namespace corvantile
