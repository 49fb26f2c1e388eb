/*
 * Loads the monthly financial report for the current workspace's branch, adds up its rows and
 * exports it as a summary file. Without a given year or month it opens on the organisation's
 * current one. totals() and netDue() are pure calculations on the rows passed in, independent of
 * what is loaded.
 */
#include "controller/reports/financial_report_controller.h"

#include "controller/branch/workspace.h"
#include "core/organization_timezone.h"
#include "service_layer/finance_api_service.h"
#include "service_layer/financial_report_export.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Uses the organisation's clock, not the device's: at 22:30 UTC on 31 January, an organisation
// three hours ahead is already in February.
CivilDateTime organisationNow()
{
    return OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
}

} // namespace

FinancialReportController::FinancialReportController(
    std::optional<int> year_, std::optional<int> month_, QObject *parent)
    : MonthlyReportController(year_.value_or(organisationNow().year), month_.value_or(organisationNow().month), parent)
{ }

FinancialReportController::~FinancialReportController() = default;

double FinancialReportController::netDue(const EmployeeMonthlyReportRow &row)
{
    // A base of 5000 with deductions of 200 and bonuses of 300 gives 5100.
    return row.baseSalary - row.deductions + row.bonuses;
}

FinancialReportController::Totals FinancialReportController::totals(const QList<EmployeeMonthlyReportRow> &rows)
{
    Totals sum;
    for (const EmployeeMonthlyReportRow &row : rows) {
        sum.salary += row.baseSalary;
        sum.bonuses += row.bonuses;
        sum.deductions += row.deductions;
        // Goes through netDue() so the total always agrees with the figures of the single rows.
        sum.netDue += netDue(row);
        // Taken from the row as delivered, not derived from the net due.
        sum.remaining += row.netRemaining;
    }
    return sum;
}

QCoro::Task<> FinancialReportController::load()
{
    QCoro::Task<MonthlyFinancialReport> fetching
        = FinanceApiService().fetchMonthlyFinancialReport(Workspace::branchId(), month.peek(), year.peek());
    co_await loadInto(report, std::move(fetching));
}

QCoro::Task<> FinancialReportController::showExportChooser(bool asSheet)
{
    if (!hasRows() || exporting.peek())
        co_return;
    QPointer self(this);
    const std::optional<FileKind> chosen = co_await chooseFile(FileSet::summary, asSheet);
    // The controller may have been destroyed while the chooser was open, so self is tested before
    // any member is used.
    if (!self || !chosen)
        co_return;
    co_await exportSummary(*chosen);
}

QCoro::Task<> FinancialReportController::exportSummary(FileKind kind)
{
    if (!hasRows() || exporting.peek())
        co_return;
    // Copies the whole report, which hasRows() above must have vouched for, since it is
    // dereferenced here. The copy is moved into the exporter, so the writer serves one call.
    FileWriter write = [kind, held = *report.peek()](const std::shared_ptr<ReportProgress> &progress) mutable {
        if (kind == FileKind::pdf)
            return FinancialReportExport::exportSummaryPdf(std::move(held), progress);
        return FinancialReportExport::exportSummaryExcel(std::move(held), progress);
    };
    co_await runExport(std::move(write));
}

} // namespace corvantile

#include "moc_financial_report_controller.cpp"
