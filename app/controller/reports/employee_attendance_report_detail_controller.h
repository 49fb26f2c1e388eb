/*
 * Declares the data a detail report is opened with and the controller that loads, shows and
 * exports it. The subject stays as it was passed, while the controller keeps its own creation
 * date, hours and image, which load() may complete from the employee's record.
 */
#pragma once

#include "controller/reports/monthly_report_controller.h"
#include "rules/employee_month_attendance_stats.h"

#include <QDateTime>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

using namespace Qt::StringLiterals;

// What the detail report is opened with: the summary row's employee and month.
struct EmployeeAttendanceReportSubject
{
    QString employeeId;
    QString displayName;
    QString jobTitle;
    int year = 0;
    int month = 1;
    std::optional<QString> profileImageUrl;
    std::optional<QDateTime> createdAt;
    // Leaving this at the default lets load() take the start from the employee's record.
    QString workStart = u"09:00"_s;
};

// One employee's month day by day, and its detail files.
class EmployeeAttendanceReportDetailController final : public MonthlyReportController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceReportDetailController)

public:
    explicit EmployeeAttendanceReportDetailController(
        EmployeeAttendanceReportSubject subject, QObject *parent = nullptr);
    ~EmployeeAttendanceReportDetailController() override;

    [[nodiscard]] const EmployeeAttendanceReportSubject &subject() const { return _subject; }

    // Empty before the first successful load and again after a failed one.
    platform::Observable<std::optional<EmployeeMonthAttendanceStats>> stats;
    platform::Observable<std::optional<QString>> profileImageUrl;
    // May differ from subject().workStart once a load has read the record.
    [[nodiscard]] QString workStart() const { return _workStart; }
    [[nodiscard]] QString workEnd() const { return _workEnd; }

    // The header's whole rate; none without statistics.
    [[nodiscard]] std::optional<int> ratePercent() const;

    QCoro::Task<> load() override;
    QCoro::Task<> showExportChooser();
    QCoro::Task<> exportDetail(FileKind kind);

private:
    EmployeeAttendanceReportSubject _subject;
    std::optional<QDateTime> _createdAt;
    QString _workStart;
    // The subject carries no work end, so this starts at the default and changes only when load()
    // finds a recorded one.
    QString _workEnd = u"17:00"_s;
};

} // namespace corvantile
