/*
 * Chooses the opening geometry from the screen's free area, then applies it to a window.
 */
#include "platform/window_opening.h"

#include "platform/design_scale.h"

#include <QWidget>

namespace platform {

WindowOpening WindowOpening::on(const QRect &available)
{
    const QSize design(DesignScale::kDesignWidth, DesignScale::kDesignHeight);
    // The design size with its allowance is 1328 by 768, so an area of 1366 by 760 is wide enough
    // but too low and opens maximised.
    const QSize withFrame = design + QSize(kFrameAllowance, kFrameAllowance);
    if (available.width() < withFrame.width() || available.height() < withFrame.height())
        return WindowOpening {available, true};
    QRect centred(QPoint(), design);
    centred.moveCenter(available.center());
    return WindowOpening {centred, false};
}

void WindowOpening::show(QWidget &window) const
{
    // Without a window manager a maximised window keeps the geometry it was given.
    window.setGeometry(geometry);
    if (maximised)
        window.showMaximized();
    else
        window.show();
}

} // namespace platform
