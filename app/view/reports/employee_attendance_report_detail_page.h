#pragma once

#include "controller/reports/employee_attendance_report_detail_controller.h"

#include "platform/view.h"

namespace corvantile {

// One employee's month: month bar, header with the rate, five counters and the days (a table from a content width
// of 860, else cards); the app bar exports the month. Pushed without a route name by the monthly report.
class EmployeeAttendanceReportDetailPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceReportDetailPage)

public:
    explicit EmployeeAttendanceReportDetailPage(EmployeeAttendanceReportSubject subject, QWidget *parent = nullptr);
    ~EmployeeAttendanceReportDetailPage() override;

    [[nodiscard]] EmployeeAttendanceReportDetailController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    QWidget *_appBar(QWidget *parent);
    QWidget *_body(QWidget *parent);
    QWidget *_header(QWidget *parent);
    QWidget *_metrics(const EmployeeMonthAttendanceStats &stats, QWidget *parent);
    QWidget *_days(const EmployeeMonthAttendanceStats &stats, bool table, QWidget *parent);

    EmployeeAttendanceReportDetailController *_controller = nullptr;
};

} // namespace corvantile
