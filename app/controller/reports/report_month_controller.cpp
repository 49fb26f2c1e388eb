/*
 * Changes the shown month by a step or a dialog choice. Both ways store year and month first and
 * then await the subclass's reloadMonth(), so the load finds the new month in place.
 */
#include "controller/reports/report_month_controller.h"

#include "controller/common_prompts.h"
#include "controller/reports/report_month.h"

#include <QPointer>

namespace corvantile {

ReportMonthController::ReportMonthController(int year_, int month_, QObject *parent)
    : platform::Controller(parent)
    , year(year_)
    , month(month_)
{ }

ReportMonthController::~ReportMonthController() = default;

QCoro::Task<> ReportMonthController::shiftMonth(int step)
{
    if (!monthStepAllowed())
        co_return;
    int y = year.peek();
    int m = month.peek();
    ReportMonth::shift(y, m, step);
    year.set(y);
    month.set(m);
    co_await reloadMonth();
}

QCoro::Task<> ReportMonthController::pickMonth()
{
    QPointer self(this);
    const std::optional<CommonPrompts::MonthChoice> choice
        = co_await CommonPrompts::current().pickMonth(year.peek(), month.peek(), ReportMonth::organisationYear());
    // The controller may be destroyed while the dialog is open; without it, or without a choice,
    // nothing is changed or loaded.
    if (!self || !choice)
        co_return;
    year.set(choice->year);
    month.set(choice->month);
    co_await reloadMonth();
}

} // namespace corvantile

#include "moc_report_month_controller.cpp"
