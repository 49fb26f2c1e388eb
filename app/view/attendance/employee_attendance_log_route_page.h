#pragma once

#include "controller/attendance/employee_attendance_log_controller.h"

#include <QVariant>
#include <QWidget>

namespace corvantile {

// The page of "/branch/employee-attendance-log": the month log built from the route's arguments, or the
// missing-id screen when they hold no usable employee id.
class EmployeeAttendanceLogRoutePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceLogRoutePage)

public:
    explicit EmployeeAttendanceLogRoutePage(const QVariant &argument, QWidget *parent = nullptr);
    ~EmployeeAttendanceLogRoutePage() override;

    // camelCase keys first, snake_case as fallbacks; null counts as missing; not a map: all missing.
    [[nodiscard]] static EmployeeAttendanceLogSubject subjectFrom(const QVariant &argument);
};

} // namespace corvantile
