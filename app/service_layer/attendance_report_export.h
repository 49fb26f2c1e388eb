#pragma once

#include "model/reports/attendance_monthly_report_row.h"
#include "rules/employee_month_attendance_stats.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvantile {

class ReportProgress;

// The attendance report files of a month: the branch summary and one employee's day-by-day detail, each as PDF
// and XLSX. Built and written off the interface thread; each completes with the written file's path and fails
// with std::runtime_error. The caller hands the file on with FinancialReportExport::shareFile.
class AttendanceReportExport final
{
public:
    AttendanceReportExport() = delete;

    [[nodiscard]] static QCoro::Task<QString> exportSummaryPdf(
        int year, int month, QList<AttendanceMonthlyReportRow> rows, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportSummaryExcel(
        int year, int month, QList<AttendanceMonthlyReportRow> rows, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportDetailPdf(int year, int month, QString displayName,
        EmployeeMonthAttendanceStats stats, std::shared_ptr<ReportProgress> progress = {});
    [[nodiscard]] static QCoro::Task<QString> exportDetailExcel(int year, int month, QString displayName,
        EmployeeMonthAttendanceStats stats, std::shared_ptr<ReportProgress> progress = {});

    [[nodiscard]] static QString summaryFileName(int year, int month, const QString &extension);
    [[nodiscard]] static QString detailFileName(
        const QString &displayName, int year, int month, const QString &extension);
    // Every run of characters other than ASCII letters, digits, "_" and the Arabic block becomes one "_".
    [[nodiscard]] static QString safeName(const QString &displayName);
    // The whole percentage (halves away from zero) and "%": 66.67 -> "67%".
    [[nodiscard]] static QString rateText(double percent);
    // present / work days * 100; 0 without work days.
    [[nodiscard]] static double ratePercent(qint64 presentDays, qint64 workDays);
};

} // namespace corvantile
