#pragma once

#include "model/reports/employee_daily_financial_report.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// One person's financial month day by day: the month shown, the last report loaded and its detail files.
class EmployeeFinancialReportDetailController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFinancialReportDetailController)

public:
    enum class FileKind { pdf, excel };

    EmployeeFinancialReportDetailController(QString employeeId, int year, int month, QObject *parent = nullptr);
    ~EmployeeFinancialReportDetailController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<std::optional<QString>> error;
    // The last report loaded successfully; kept through a running or failed load.
    platform::Observable<std::optional<EmployeeDailyFinancialReport>> report;
    platform::Observable<int> year;
    platform::Observable<int> month;
    platform::Observable<bool> exporting {false};

    [[nodiscard]] const QString &employeeId() const { return _employeeId; }

    QCoro::Task<> load();
    QCoro::Task<> shiftMonth(int step);
    QCoro::Task<> pickMonth();
    QCoro::Task<> showExportChooser(bool asSheet);
    // Writes the report held now and hands the file to the save dialog.
    QCoro::Task<> exportDetail(FileKind kind);

private:
    QString _employeeId;
    quint64 _ticket = 0;
};

} // namespace corvantile
