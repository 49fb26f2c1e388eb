#pragma once

#include "controller/reports/monthly_report_controller.h"
#include "model/reports/monthly_financial_report.h"

#include <optional>

namespace corvantile {

// The monthly financial report of the current branch (no branch without a workspace): the month shown, the last
// report loaded and its summary files.
class FinancialReportController final : public MonthlyReportController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinancialReportController)

public:
    // Without a year or month, the organisation's current one.
    FinancialReportController(std::optional<int> year, std::optional<int> month, QObject *parent = nullptr);
    ~FinancialReportController() override;

    // The last report loaded successfully; kept through a running or failed load.
    platform::Observable<std::optional<MonthlyFinancialReport>> report;

    [[nodiscard]] bool hasRows() const { return report.peek() && !report.peek()->rows.isEmpty(); }

    QCoro::Task<> load() override;
    QCoro::Task<> showExportChooser(bool asSheet);
    // Writes the report held now, whatever month is shown, and hands the file to the save dialog.
    QCoro::Task<> exportSummary(FileKind kind);

    // Base salary - deductions + bonuses.
    [[nodiscard]] static double netDue(const EmployeeMonthlyReportRow &row);

    struct Totals
    {
        double salary = 0;
        double bonuses = 0;
        double deductions = 0;
        double netDue = 0;
        double remaining = 0;
    };
    [[nodiscard]] static Totals totals(const QList<EmployeeMonthlyReportRow> &rows);
};

} // namespace corvantile
