#pragma once

#include "controller/attendance/employee_attendance_log_controller.h"

#include "platform/view.h"

namespace corvantile {

// One employee's month of attendance: calendar, counters, filter chips and day cards with the manager's
// corrections. Arabic only.
class EmployeeAttendanceLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceLogPage)

public:
    explicit EmployeeAttendanceLogPage(EmployeeAttendanceLogSubject subject, QWidget *parent = nullptr);
    ~EmployeeAttendanceLogPage() override;

    [[nodiscard]] EmployeeAttendanceLogController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_appBar(QWidget *parent);
    [[nodiscard]] QWidget *_summaryPanel(QWidget *parent);
    [[nodiscard]] QWidget *_monthHeader(QWidget *parent);
    [[nodiscard]] QWidget *_logPanel(QWidget *parent);
    [[nodiscard]] QWidget *_dayList(QWidget *parent);
    void _pickMonth();

    EmployeeAttendanceLogController *_controller = nullptr;
};

} // namespace corvantile
