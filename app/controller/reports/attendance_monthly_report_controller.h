#pragma once

#include "controller/reports/monthly_report_controller.h"
#include "model/employees/employee_list_row.h"
#include "model/reports/attendance_monthly_report_row.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The monthly attendance report of the current branch (every branch without a workspace): one row per active
// employee, sorted by rate, and the summary files of the shown month.
class AttendanceMonthlyReportController final : public MonthlyReportController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceMonthlyReportController)

public:
    AttendanceMonthlyReportController(int year, int month, QObject *parent = nullptr);
    ~AttendanceMonthlyReportController() override;

    // The rows of the last load that succeeded.
    platform::Observable<QList<AttendanceMonthlyReportRow>> rows;

    // The rows held are those of the shown month: no load running and the last one succeeded.
    [[nodiscard]] bool rowsMatchShownMonth() const;

    QCoro::Task<> load() override;
    // The export chooser (a bottom sheet when asSheet); nothing without rows of the shown month.
    QCoro::Task<> showExportChooser(bool asSheet);
    QCoro::Task<> exportSummary(FileKind kind);

    // Mean of the rows' rates.
    [[nodiscard]] static double averageRate(const QList<AttendanceMonthlyReportRow> &rows);

private:
    QCoro::Task<QHash<QString, QSet<QDate>>> _fetchLeaveDatesForEmployees(
        QList<EmployeeListRow> employees, std::optional<QString> branchId, QString from, QString to);
};

} // namespace corvantile
