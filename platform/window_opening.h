#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Where the main window first opens on a screen's available area (the screen less its panels): at the 1280 by 720
// design size in the middle when the area holds it with room for the window's frame, else maximised over the area,
// so that no part of a page starts off-screen.
struct WindowOpening
{
    QRect geometry;
    bool maximised = false;

    // The room left around the design size for a title bar and borders, which are unknown before the window shows.
    static constexpr int kFrameAllowance = 48;

    [[nodiscard]] static WindowOpening on(const QRect &available);
    // Places and shows the window as opening on the area says.
    void show(QWidget &window) const;
};

} // namespace platform
