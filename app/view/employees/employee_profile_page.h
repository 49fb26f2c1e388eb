#pragma once

#include "controller/employees/employee_profile_controller.h"

#include "platform/view.h"

#include <QPointer>

class QStackedWidget;

namespace corvantile {

class EmployeeProfileAttendanceTab;
class EmployeeProfileFinanceTab;
class EmployeeProfileTasksTab;

// A manager's profile of one employee: the header with two shortcuts, and the personal, finance, attendance and
// tasks tabs. Every load of the record makes the tabs anew; a record applied without a load hands them new inputs.
class EmployeeProfilePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfilePage)

public:
    explicit EmployeeProfilePage(EmployeeProfileSubject subject, QWidget *parent = nullptr);
    ~EmployeeProfilePage() override;

    [[nodiscard]] EmployeeProfileController &controller() const { return *_controller; }
    // The tab contents, none while the record is loading or failed.
    [[nodiscard]] QStackedWidget *tabs() const;
    [[nodiscard]] EmployeeProfileAttendanceTab *attendanceTab() const;
    [[nodiscard]] EmployeeProfileFinanceTab *financeTab() const;
    [[nodiscard]] EmployeeProfileTasksTab *tasksTab() const;
    void selectTab(int index);

protected:
    void build(QWidget *content) override;

private:
    void _syncTabs();
    void _makeTabs(const EmployeeProfileState &s);
    [[nodiscard]] QWidget *_header(QWidget *parent);
    [[nodiscard]] QWidget *_tabBar(QWidget *parent);
    [[nodiscard]] QWidget *_body(QWidget *parent);

    EmployeeProfileController *_controller = nullptr;
    QPointer<QStackedWidget> _tabs;
    QPointer<EmployeeProfileAttendanceTab> _attendance;
    QPointer<EmployeeProfileFinanceTab> _finance;
    QPointer<EmployeeProfileTasksTab> _tasksTab;
    int _generation = 0;
    int _tabIndex = 0;
};

} // namespace corvantile
