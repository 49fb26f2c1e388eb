#pragma once

#include "controller/reports/monthly_report_controller.h"
#include "model/reports/employee_daily_financial_report.h"

#include <QString>

#include <optional>

namespace corvantile {

// One person's financial month day by day: the month shown, the last report loaded and its detail files.
class EmployeeFinancialReportDetailController final : public MonthlyReportController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFinancialReportDetailController)

public:
    EmployeeFinancialReportDetailController(QString employeeId, int year, int month, QObject *parent = nullptr);
    ~EmployeeFinancialReportDetailController() override;

    // The last report loaded successfully; kept through a running or failed load.
    platform::Observable<std::optional<EmployeeDailyFinancialReport>> report;

    [[nodiscard]] const QString &employeeId() const { return _employeeId; }

    QCoro::Task<> load() override;
    QCoro::Task<> showExportChooser(bool asSheet);
    // Writes the report held now and hands the file to the save dialog.
    QCoro::Task<> exportDetail(FileKind kind);

protected:
    // A month step waits for the running load.
    [[nodiscard]] bool monthStepAllowed() const override { return !loading.peek(); }

private:
    QString _employeeId;
};

} // namespace corvantile
