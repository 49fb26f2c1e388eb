#pragma once

#include "model/employees/employee_list_row.h"
#include "model/reports/attendance_monthly_report_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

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
class AttendanceMonthlyReportController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceMonthlyReportController)

public:
    enum class FileKind { pdf, excel };

    AttendanceMonthlyReportController(int year, int month, QObject *parent = nullptr);
    ~AttendanceMonthlyReportController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<std::optional<QString>> error;
    // The rows of the last load that succeeded.
    platform::Observable<QList<AttendanceMonthlyReportRow>> rows;
    platform::Observable<int> year;
    platform::Observable<int> month;
    platform::Observable<bool> exporting {false};

    // The rows held are those of the shown month: no load running and the last one succeeded.
    [[nodiscard]] bool rowsMatchShownMonth() const;

    QCoro::Task<> load();
    QCoro::Task<> shiftMonth(int step);
    QCoro::Task<> pickMonth();
    // The export chooser (a bottom sheet when asSheet); nothing without rows of the shown month.
    QCoro::Task<> showExportChooser(bool asSheet);
    QCoro::Task<> exportSummary(FileKind kind);

    // Mean of the rows' rates.
    [[nodiscard]] static double averageRate(const QList<AttendanceMonthlyReportRow> &rows);

private:
    QCoro::Task<QHash<QString, QSet<QDate>>> _fetchLeaveDatesForEmployees(
        QList<EmployeeListRow> employees, std::optional<QString> branchId, QString from, QString to);

    quint64 _ticket = 0;
};

} // namespace corvantile
