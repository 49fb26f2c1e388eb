#pragma once

#include "model/reports/employee_daily_financial_report.h"
#include "model/reports/monthly_financial_report.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvantile {

class ReportProgress;

// The financial report files (PDF and XLSX) and the hand-off of any written report file to the save dialog. The
// files are built and written off the interface thread; every operation completes with the written file's path
// and fails with std::runtime_error.
class FinancialReportExport final
{
public:
    FinancialReportExport() = delete;

    [[nodiscard]] static QCoro::Task<QString> exportSummaryPdf(
        MonthlyFinancialReport report, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportSummaryExcel(
        MonthlyFinancialReport report, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportDetailPdf(
        EmployeeDailyFinancialReport report, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportDetailExcel(
        EmployeeDailyFinancialReport report, std::shared_ptr<ReportProgress> progress = {});

    // Reads the file and offers its bytes to the save dialog under the file's name ("export" when the path has
    // none); completes when the dialog closes, saved or cancelled. Throws when the file cannot be read, no dialog
    // is available or the dialog could not store the bytes.
    [[nodiscard]] static QCoro::Task<> shareFile(QString path);

    [[nodiscard]] static QString summaryFileName(qint64 year, qint64 month, const QString &extension);
    // The employee id keeps only ASCII letters, digits, "_" and "-"; anything else becomes "_".
    [[nodiscard]] static QString detailFileName(
        const QString &employeeId, qint64 year, qint64 month, const QString &extension);
    [[nodiscard]] static QString suggestedName(const QString &path);

    // The regular and bold Cairo faces, read anew on every call; throw when missing.
    [[nodiscard]] static QByteArray _cairoFont();
    [[nodiscard]] static QByteArray _cairoBoldFont();
    // Rounded halves away from zero, grouped by ",".
    [[nodiscard]] static QString _money(double amount);
    [[nodiscard]] static QString _fmtPeriod(const QString &start, const QString &end);
    [[nodiscard]] static QString _attLabel(const QString &status);
    // "من 2025/03/01 إلى 2025/03/31"; empty when either side is empty.
    [[nodiscard]] static QString _periodLine(const QString &start, const QString &end);
};

} // namespace corvantile
