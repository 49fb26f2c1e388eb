// Times the branch list with 2,000 branches: building the page and scrolling it from top to bottom, against a bare
// QListView of the same names in the same window; and writing the list under "branches_data".
#include "controller/branches/branches_controller.h"
#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"
#include "view/branches/branches_list_view.h"
#include "view/branches/branches_page.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBranches = 2000;

// Scrolls the list a viewport at a time to its end, painting each position; gives the number of frames.
int scrollThrough(QAbstractScrollArea *list)
{
    QScrollBar *bar = list->verticalScrollBar();
    int frames = 0;
    for (int value = 0;; value += list->viewport()->height()) {
        bar->setValue(value);
        list->viewport()->repaint();
        ++frames;
        if (bar->value() >= bar->maximum())
            return frames;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    corvantile::loadAppFonts();
    QTemporaryDir dir;
    platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
    platform::KeyValueStore::defaultBox().putBool(corvantile::BranchesController::kTutorialDoneKey, true);
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
    auto *controller = registry.put(std::make_unique<corvantile::BranchesController>());
    QCoreApplication::processEvents();

    QList<corvantile::BranchItem> branches;
    QStringList names;
    for (int i = 0; i < kBranches; ++i) {
        corvantile::BranchItem branch;
        branch.id = QString::number(i);
        branch.name = u"فرع رقم %1"_s.arg(i);
        branch.address = u"بغداد، شارع %1، قرب الساحة"_s.arg(i);
        branch.employees = i % 40;
        branch.active = i % 3 != 0;
        branches.append(branch);
        names.append(branch.name);
    }
    controller->branches.set(branches);

    QElapsedTimer timer;
    timer.start();
    controller->persistBranches();
    const double persistMs = double(timer.nsecsElapsed()) / 1e6;

    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    timer.restart();
    auto *page = new corvantile::BranchesPage;
    layout->addWidget(page);
    page->rebuild();
    QCoreApplication::processEvents();
    std::printf("page build                   %8.1f ms\n", double(timer.nsecsElapsed()) / 1e6);
    const int pageFrames = scrollThrough(page->listView());
    const double pageMs = double(timer.nsecsElapsed()) / 1e6;
    delete page;

    timer.restart();
    auto *bare = new QListView;
    bare->setModel(new QStringListModel(names, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const int bareFrames = scrollThrough(bare);
    const double bareMs = double(timer.nsecsElapsed()) / 1e6;
    delete bare;

    std::printf("branches: %d\n", kBranches);
    std::printf("page build and full scroll   %8.1f ms\n", pageMs);
    std::printf("bare QListView, same names   %8.1f ms\n", bareMs);
    std::printf("ratio                        %8.2f (goal at most 2)\n", pageMs / bareMs);
    // The cards are about ten times as tall as the bare rows, so the full scroll paints that many more frames.
    std::printf("frames painted               %8d cards, %d bare rows\n", pageFrames, bareFrames);
    std::printf(
        "per frame                    %8.2f ms cards, %.2f ms bare rows\n", pageMs / pageFrames, bareMs / bareFrames);
    std::printf("persistBranches              %8.1f ms\n", persistMs);
    registry.clear();
    return 0;
}
