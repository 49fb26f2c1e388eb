/*
 * Fetches one employee's daily financial report for the shown month and exports the report held.
 * load() leaves the waiting and the storing of the result to loadInto(), and both export methods
 * work from the observable it fills.
 */
#include "controller/reports/employee_financial_report_detail_controller.h"

#include "service_layer/finance_api_service.h"
#include "service_layer/financial_report_export.h"

#include <QPointer>

namespace corvantile {

EmployeeFinancialReportDetailController::EmployeeFinancialReportDetailController(
    QString employeeId, int year_, int month_, QObject *parent)
    : MonthlyReportController(year_, month_, parent)
    , _employeeId(std::move(employeeId))
{ }

EmployeeFinancialReportDetailController::~EmployeeFinancialReportDetailController() = default;

QCoro::Task<> EmployeeFinancialReportDetailController::load()
{
    // Month and year are read when the request is created, so a later change of either does not
    // affect it.
    QCoro::Task<EmployeeDailyFinancialReport> fetching
        = FinanceApiService().fetchEmployeeDailyFinancialReport(_employeeId, month.peek(), year.peek());
    co_await loadInto(report, std::move(fetching));
}

QCoro::Task<> EmployeeFinancialReportDetailController::showExportChooser(bool asSheet)
{
    if (!report.peek() || exporting.peek())
        co_return;
    QPointer self(this);
    const std::optional<FileKind> chosen = co_await chooseFile(FileSet::detail, asSheet);
    if (!self || !chosen)
        co_return;
    co_await exportDetail(*chosen);
}

QCoro::Task<> EmployeeFinancialReportDetailController::exportDetail(FileKind kind)
{
    // Guards direct calls as well as those from the chooser, during which another export may have
    // started.
    if (!report.peek() || exporting.peek())
        co_return;
    // The writer takes its own copy of the report and no separate month, so the file's content
    // comes from that report alone, whatever is loaded later.
    FileWriter write = [kind, held = *report.peek()](const std::shared_ptr<ReportProgress> &progress) mutable {
        if (kind == FileKind::pdf)
            return FinancialReportExport::exportDetailPdf(std::move(held), progress);
        return FinancialReportExport::exportDetailExcel(std::move(held), progress);
    };
    co_await runExport(std::move(write));
}

} // namespace corvantile

#include "moc_employee_financial_report_detail_controller.cpp"
