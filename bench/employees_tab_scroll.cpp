// Scrolls the employees tab with 5,000 rows from top to bottom, a viewport at a time, painting each position;
// against a bare QListView over a QStringListModel of the same names in the same window. The rows have no
// pictures, so that nothing goes to the network.
#include "controller/branch/branch_home_controller.h"
#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_employees_tab.h"

#include "platform/controller_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;

struct Scroll
{
    int frames = 0;
    double ms = 0;
};

Scroll scrollThrough(QAbstractScrollArea *list)
{
    QScrollBar *bar = list->verticalScrollBar();
    Scroll scroll;
    QElapsedTimer timer;
    timer.start();
    for (int value = 0;; value += list->viewport()->height()) {
        bar->setValue(value);
        list->viewport()->repaint();
        ++scroll.frames;
        if (bar->value() >= bar->maximum())
            break;
    }
    scroll.ms = double(timer.nsecsElapsed()) / 1e6;
    return scroll;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    loadAppFonts();
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);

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
    BranchHomeController controller {BranchItem {}};
    controller.employeesHasMore.set(false);
    controller.employeesLoadedOnce.set(true);
    controller.employees.set(items);
    controller.filteredEmployees.set(items);

    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    auto *tab = new BranchEmployeesTab(&controller);
    layout->addWidget(tab);
    QCoreApplication::processEvents();
    const Scroll rows = scrollThrough(tab->list());
    const QSize tabViewport = tab->list()->viewport()->size();
    delete tab;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(names, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const Scroll plain = scrollThrough(bare);
    delete bare;

    const double rowsPerFrame = rows.ms / rows.frames;
    const double plainPerFrame = plain.ms / plain.frames;
    std::printf("employees: %d, viewport %dx%d\n", kEmployees, tabViewport.width(), tabViewport.height());
    std::printf("employees tab, full scroll        %8.1f ms in %d frames\n", rows.ms, rows.frames);
    std::printf("bare QListView, full scroll       %8.1f ms in %d frames\n", plain.ms, plain.frames);
    std::printf("per frame                         %8.3f ms tab, %.3f ms bare\n", rowsPerFrame, plainPerFrame);
    std::printf("ratio per frame                   %8.2f (goal at most 1.5)\n", rowsPerFrame / plainPerFrame);
    std::printf("ratio full scroll                 %8.2f\n", rows.ms / plain.ms);
    registry.clear();
    return 0;
}
