#pragma once

#include <string>

class QAbstractScrollArea;

namespace bench {

// A scroll from top to bottom, a viewport at a time, painting each position.
struct ListScroll
{
    double ms = 0;
    int frames = 0;
    // Everything that scrolled past: the scroll range plus one viewport.
    int contentHeight = 0;

    [[nodiscard]] double msPerFrame() const { return frames > 0 ? ms / frames : 0; }
};

ListScroll scrollThrough(QAbstractScrollArea *list);

// Reports a list whose rows are taller than the bare list's against it. Its full scroll paints more frames, so the
// ratio of whole scrolls compares different amounts of painting: the figures are per frame (the one with a goal)
// and per row height (whole scrolls over as many rows, each divided by its row height).
void reportTallerRows(
    const std::string &list, const ListScroll &rows, const ListScroll &bare, int rowCount, double perFrameGoal);

} // namespace bench
