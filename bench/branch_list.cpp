// Times the branch list with 2,000 branches: building the page and scrolling it from top to bottom, against a bare
// QListView of the same names in the same window, per frame and per row height (the cards are taller); and writing
// the list under "branches_data".

#include "client_looks_application.h"
#include "list_scroll.h"

#include "controller/branches/branches_controller.h"
#include "view/branches/branches_list_view.h"
#include "view/branches/branches_page.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/view.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

// Shared by the data, the printed count and the row count given to the final report, so the three
// stay in step.
constexpr int kBranches = 2000;

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);
    QTemporaryDir dir;
    // The default store is opened in a temporary directory before the controller exists, so
    // persistBranches writes to a throwaway file that goes with the directory.
    platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
    platform::KeyValueStore::defaultBox().putBool(corvantile::BranchesController::kTutorialDoneKey, true);
    auto &registry = platform::ControllerRegistry::instance();
    auto *controller = registry.put(std::make_unique<corvantile::BranchesController>());
    // Lets events queued while the controller was being created run before the branches are
    // replaced and the timing starts.
    QCoreApplication::processEvents();

    QList<corvantile::BranchItem> branches;
    QStringList names;
    for (int i = 0; i < kBranches; ++i) {
        corvantile::BranchItem branch;
        branch.id = QString::number(i);
        branch.name = u"فرع رقم %1"_s.arg(i);
        branch.address = u"بغداد، شارع %1، قرب الساحة"_s.arg(i);
        // Head counts run from 0 to 39, and every third branch is inactive (667 of 2,000), so the
        // cards differ from row to row.
        branch.employees = i % 40;
        branch.active = i % 3 != 0;
        branches.append(branch);
        names.append(branch.name);
    }
    // Set once with the finished list, so observers see one change and not 2,000.
    controller->branches.set(branches);

    QElapsedTimer timer;
    timer.start();
    controller->persistBranches();
    const double persistMs = double(timer.nsecsElapsed()) / 1e6;

    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shown before either list is built, so both builds take place in a visible window and include
    // showing the list.
    window.show();

    timer.restart();
    auto *page = new corvantile::BranchesPage;
    layout->addWidget(page);
    page->rebuild();
    // Layout and painting are queued as events; handling them here brings them into the build
    // time.
    QCoreApplication::processEvents();
    const double pageBuildMs = double(timer.nsecsElapsed()) / 1e6;
    const bench::ListScroll cards = bench::scrollThrough(page->listView());
    // Removed before the bare list is added, so that each list has the whole window to itself.
    delete page;

    timer.restart();
    auto *bare = new QListView;
    // The model is a child of the view and is deleted with it.
    bare->setModel(new QStringListModel(names, bare));
    // A list view scrolls by whole items by default; by pixel, the scrolling can move in steps
    // smaller than a row.
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const double bareBuildMs = double(timer.nsecsElapsed()) / 1e6;
    const bench::ListScroll plain = bench::scrollThrough(bare);
    delete bare;

    std::printf("branches: %d\n", kBranches);
    std::printf("page build                   %8.1f ms, bare %.1f ms\n", pageBuildMs, bareBuildMs);
    std::printf("persistBranches              %8.1f ms\n", persistMs);
    bench::reportTallerRows("branch list", cards, plain, kBranches, 2.0);
    return 0;
}
