/*
 * Builds the employee's three tabs once and from then on only moves the stack to the index held by
 * the shared home controller. The page reads that index and does not set it, and the bottom
 * navigation is handed the same controller.
 */
#include "view/attendance/employee_home_page.h"

#include "controller/branch/employee_home_controller.h"
#include "utils/app_colors.h"
#include "view/account/employee_profile_account_page.h"
#include "view/attendance/employee_bottom_navigation.h"
#include "view/attendance/employee_dashboard_tab.h"
#include "view/tasks/employee_tasks_page.h"
#include "widget/page_frame.h"

#include "platform/controller_registry.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeHomePage::EmployeeHomePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"employeeHomePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    auto &registry = platform::ControllerRegistry::instance();
    // Without a controller the constructor ends before the layout exists, so tabs() returns null.
    if (!registry.isRegistered<EmployeeHomeController>())
        return;
    _controller = registry.find<EmployeeHomeController>();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _tabs = new QStackedWidget(this);
    _tabs->setObjectName(u"employeeHomeTabs"_s);
    // The order of these calls gives navIndex its meaning: 0 dashboard, 1 tasks, 2 account.
    _tabs->addWidget(new EmployeeDashboardTab(_controller));
    _tabs->addWidget(new EmployeeTasksPage);
    _tabs->addWidget(new EmployeeProfileAccountPage);
    column->addWidget(_tabs, 1);
    column->addWidget(new EmployeeBottomNavigation(_controller, this));
    // The signal reports later changes only, so the index already set is applied here.
    _showSelectedTab();
    connect(&_controller->navIndex, &platform::ObservableBase::changed, this, &EmployeeHomePage::_showSelectedTab);
}

EmployeeHomePage::~EmployeeHomePage() = default;

void EmployeeHomePage::_showSelectedTab()
{
    // The QPointer turns null when the controller is destroyed; the last tab then stays.
    if (_controller)
        _tabs->setCurrentIndex(_controller->navIndex.peek());
}

} // namespace corvantile

#include "moc_employee_home_page.cpp"
