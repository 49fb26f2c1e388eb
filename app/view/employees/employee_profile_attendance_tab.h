#pragma once

#include "controller/employees/employee_profile_attendance_controller.h"

#include "platform/view.h"

class QFrame;
class QVBoxLayout;

namespace corvantile {

// The profile's attendance tab: this month's rate of days with attendance or leave, the distribution of days and
// the three newest day cards with the manager's corrections, and the way to the full log.
class EmployeeProfileAttendanceTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileAttendanceTab)

public:
    explicit EmployeeProfileAttendanceTab(EmployeeProfileAttendanceInputs inputs, QWidget *parent = nullptr);
    ~EmployeeProfileAttendanceTab() override;

    [[nodiscard]] EmployeeProfileAttendanceController &controller() const { return *_controller; }
    void openFullLog();

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QFrame *_summaryCard(QWidget *parent);
    [[nodiscard]] QWidget *_summaryLoaded(const EmployeeMonthAttendanceStats &stats, QWidget *parent);
    [[nodiscard]] QWidget *_recentColumn(QWidget *parent);
    void _fillRecent(QWidget *list, QVBoxLayout *items);

    EmployeeProfileAttendanceController *_controller = nullptr;
};

} // namespace corvantile
