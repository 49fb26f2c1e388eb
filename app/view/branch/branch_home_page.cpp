/*
 * Builds the workspace page around a controller looked up in the registry. When it is registered,
 * the constructor lays out navigation, a dividing line and a stack of tabs, then ties the stack to
 * the controller's navIndex, so a change of that index switches the visible tab. When it is not,
 * the constructor stops early and queues a route change.
 */
#include "view/branch/branch_home_page.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "widget/page_frame.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "view/branch/branch_dashboard_tab.h"
#include "view/branch/branch_employees_tab.h"
#include "view/branch/branch_more_tab.h"
#include "view/branch/branch_side_navigation.h"
#include "view/branch/branch_statistics_tab.h"
#include "view/branch/branch_tasks_tab.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QStackedWidget>

namespace corvantile {

using namespace Qt::StringLiterals;

BranchHomePage::BranchHomePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"branchHomePage"_s);
    // In a right-to-left layout the first widget added to the row stands at the right edge, which
    // puts the navigation there without reordering the calls.
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());

    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<BranchHomeController>()) {
        // Queued, so the route is replaced from the event loop and not while this constructor
        // still runs. With the page as context, the call is dropped if the page is destroyed
        // first. On this path _tabs stays null, and so does what tabs() returns.
        QMetaObject::invokeMethod(
            this,
            [] {
                if (platform::Navigator *navigator = platform::Navigator::current())
                    (void)navigator->replace(routes::branches);
            },
            Qt::QueuedConnection);
        return;
    }
    _controller = registry.find<BranchHomeController>();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *navigation = new BranchSideNavigation(_controller, this);
    row->addWidget(navigation);
    auto *line = new QWidget(this);
    line->setObjectName(u"branchSideNavigationLine"_s);
    kit::paintCard(line, {AppColors::border(), QColor(), 0, 0});
    line->setFixedWidth(1);
    row->addWidget(line);

    _tabs = new QStackedWidget(this);
    _tabs->setObjectName(u"branchTabs"_s);
    // The order of these calls sets the stack index that navIndex selects: 0 dashboard, 1
    // employees, 2 tasks, 3 statistics, 4 more. Inserting or moving a tab shifts the meaning of
    // the stored index.
    _tabs->addWidget(new BranchDashboardTab(_controller, AppColors::photoTile()));
    // The tabs' own controllers, registered by the binding beside the home.
    _tabs->addWidget(new BranchEmployeesTab(_controller, registry.find<BranchRosterController>()));
    _tabs->addWidget(new BranchTasksTab(_controller, registry.find<BranchTaskBoardController>()));
    _tabs->addWidget(new BranchStatisticsTab(_controller));
    _tabs->addWidget(new BranchMoreTab(_controller));
    row->addWidget(_tabs, 1);
    // The signal covers later changes only, so the index held now is applied once by hand, after
    // all tabs are in the stack.
    _showSelectedTab();
    connect(&_controller->navIndex, &platform::ObservableBase::changed, this, &BranchHomePage::_showSelectedTab);
}

BranchHomePage::~BranchHomePage() = default;

void BranchHomePage::_showSelectedTab()
{
    // The QPointer turns null once the controller is destroyed; the stack then stays on its last
    // tab.
    if (_controller)
        _tabs->setCurrentIndex(_controller->navIndex.peek());
}

} // namespace corvantile

#include "moc_branch_home_page.cpp"
