// Times the task form's assignee list over 5,000 employees: filling it and scrolling it from top to bottom, per
// frame, against a bare QListView of the same names in the same window; and one keystroke of the name search.

#include "client_looks_application.h"
#include "figures.h"

#include "view/tasks/task_assignee_list_model.h"
#include "view/tasks/task_assignee_tile_delegate.h"

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;

// Steps by one viewport height and paints synchronously at each stop. The bar clamps the last step
// to its maximum, which ends the loop. At least one frame is counted, even for a list that fits
// its viewport, so the divisions by frame count in main never see zero.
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
    bench::ClientLooksApplication application(argc, argv);

    QList<corvantile::TaskAssignee> rows;
    QStringList names;
    for (int i = 0; i < kEmployees; ++i) {
        corvantile::TaskAssignee row;
        row.id = QString::number(i);
        row.name = u"موظف رقم %1 الساعدي"_s.arg(i);
        row.subtitle = u"مندوب مبيعات"_s;
        row.initials = corvantile::initialsFromName(row.name);
        // Every fourth row, starting with row 0, is inactive: 1,250 of the 5,000.
        row.isActive = i % 4 != 0;
        rows.append(row);
        names.append(row.name);
    }

    QWidget window;
    window.resize(720, 720);
    window.setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shown before the timer starts, so creating the window counts towards neither list.
    window.show();

    QElapsedTimer timer;
    // The timed span covers building the view, filling the model, layout and the scroll. The bare
    // list is timed over the same steps, so the set-up cost is spread over the frames on both
    // sides.
    timer.start();
    auto *list = new QListView;
    list->setUniformItemSizes(true);
    // Makes the scroll bar count pixels, which scrollThrough relies on when it steps by the
    // viewport's height; per item, the value would count rows.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto *model = new corvantile::TaskAssigneeListModel(list);
    model->setRows(rows);
    list->setModel(model);
    list->setItemDelegate(new corvantile::TaskAssigneeTileDelegate(*model, list));
    layout->addWidget(list);
    // Lets the pending layout and show events run, so that the scroll range fits the real size
    // before the first step.
    QCoreApplication::processEvents();
    const int listFrames = scrollThrough(list);
    const double listMs = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    QList<corvantile::TaskAssignee> filtered;
    for (const corvantile::TaskAssignee &row : rows) {
        // The digits match anywhere in the number, such as 49, 149 or 4900, which leaves 199 of
        // the 5,000 names.
        if (row.name.toLower().contains(u"49"_s))
            filtered.append(row);
    }
    model->setRows(filtered);
    list->viewport()->repaint();
    const double searchMs = double(timer.nsecsElapsed()) / 1e6;
    // Deleting the view also takes it out of the layout, so the bare list gets the whole window.
    // The timer restarts afterwards and leaves the teardown out.
    delete list;

    timer.restart();
    auto *bare = new QListView;
    bare->setUniformItemSizes(true);
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setModel(new QStringListModel(names, bare));
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const int bareFrames = scrollThrough(bare);
    const double bareMs = double(timer.nsecsElapsed()) / 1e6;
    delete bare;

    std::printf("employees: %d\n", kEmployees);
    std::printf("assignee list fill and scroll  %8.1f ms, %d frames, %.3f ms per frame\n", listMs, listFrames,
        listMs / listFrames);
    std::printf("bare QListView, same names     %8.1f ms, %d frames, %.3f ms per frame\n", bareMs, bareFrames,
        bareMs / bareFrames);
    bench::reportRatio(
        "task assignee list paint per frame vs bare list", (listMs / listFrames) / (bareMs / bareFrames), 1.5);
    std::printf("one search keystroke           %8.1f ms\n", searchMs);
    return 0;
}
