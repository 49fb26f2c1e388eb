// Scrolls the employees tab with 5,000 rows from top to bottom, a viewport at a time, painting each position;
// against a bare QListView over a QStringListModel of the same names in the same window. The rows have no
// pictures, so that nothing goes to the network.

#include "client_looks_application.h"
#include "list_scroll.h"

#include "controller/branch/branch_roster_controller.h"
#include "view/branch/branch_employees_tab.h"

#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    constexpr BranchEmployeePresence kPresences[] = {BranchEmployeePresence::present, BranchEmployeePresence::late,
        BranchEmployeePresence::absent, BranchEmployeePresence::vacation, BranchEmployeePresence::suspended};
    QList<BranchEmployeeItem> items;
    QStringList names;
    for (int i = 0; i < kEmployees; ++i) {
        BranchEmployeeItem item;
        item.id = QString::number(1000 + i);
        item.name = u"موظف رقم %1"_s.arg(i);
        item.jobTitle = u"محاسب"_s;
        item.presence = kPresences[i % 5];
        item.isActive = item.presence != BranchEmployeePresence::suspended;
        item.timeLabel = u"08:%1"_s.arg(i % 60, 2, 10, QChar(u'0'));
        item.faceEnrolled = i % 7 != 0;
        items.append(item);
        names.append(item.name);
    }

    // Not registered, so it starts nothing: the tab only watches its lists.
    BranchRosterController controller {nullptr};
    controller.employeesHasMore.set(false);
    controller.employeesLoadedOnce.set(true);
    controller.employees.set(items);
    controller.filteredEmployees.set(items);

    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    auto *tab = new BranchEmployeesTab(nullptr, &controller);
    layout->addWidget(tab);
    QCoreApplication::processEvents();
    const bench::ListScroll rows = bench::scrollThrough(tab->list());
    const QSize tabViewport = tab->list()->viewport()->size();
    delete tab;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(names, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const bench::ListScroll plain = bench::scrollThrough(bare);
    delete bare;

    std::printf("employees: %d, viewport %dx%d\n", kEmployees, tabViewport.width(), tabViewport.height());
    bench::reportTallerRows("employees tab", rows, plain, kEmployees, 1.2);
    return 0;
}
