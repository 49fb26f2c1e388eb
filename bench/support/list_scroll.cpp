/*
 * Scrolls a list from top to bottom with forced painting, and compares two such scrolls by frame
 * and by row height.
 */
#include "list_scroll.h"

#include "figures.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>

namespace bench {

ListScroll scrollThrough(QAbstractScrollArea *list)
{
    QScrollBar *bar = list->verticalScrollBar();
    // A list that lays its rows out in batches finishes on later turns of the event loop: the whole length first.
    for (int stable = 0, maximum = -1; stable < 3; maximum = bar->maximum()) {
        QCoreApplication::processEvents();
        // Counts the turns in a row that left the range unchanged; growth starts the count again.
        // As maximum begins at -1, a list that is already complete takes four turns.
        stable = bar->maximum() == maximum ? stable + 1 : 0;
    }
    ListScroll scroll;
    QElapsedTimer timer;
    timer.start();
    for (int value = 0;; value += list->viewport()->height()) {
        // The bar clamps the value: with a maximum of 1000 and a viewport of 400, it stops at 0,
        // 400, 800 and 1000, so four frames.
        bar->setValue(value);
        // repaint() paints at once, where update() would merge the steps into one later paint.
        list->viewport()->repaint();
        ++scroll.frames;
        if (bar->value() >= bar->maximum())
            break;
    }
    scroll.ms = double(timer.nsecsElapsed()) / 1e6;
    scroll.contentHeight = bar->maximum() + list->viewport()->height();
    return scroll;
}

void reportTallerRows(
    const std::string &list, const ListScroll &rows, const ListScroll &bare, int rowCount, double perFrameGoal)
{
    const double rowHeight = double(rows.contentHeight) / rowCount;
    const double bareRowHeight = double(bare.contentHeight) / rowCount;
    std::printf("%s: full scroll %.1f ms in %d frames, rows %.0f px; bare list %.1f ms in %d frames, rows %.0f px\n",
        list.c_str(), rows.ms, rows.frames, rowHeight, bare.ms, bare.frames, bareRowHeight);
    std::printf("%s: rows %.1f times as tall as the bare list's, so the whole scrolls are not compared\n", list.c_str(),
        rowHeight / bareRowHeight);
    reportRatio(list + " paint per frame vs bare list", rows.msPerFrame() / bare.msPerFrame(), perFrameGoal);
    // For example, 50 ms over 100 px rows against 20 ms over 20 px rows gives 0.5 / 1 = 0.5.
    reportRatio(list + " full scroll per row height vs bare list", (rows.ms / rowHeight) / (bare.ms / bareRowHeight),
        std::nullopt);
}

} // namespace bench
