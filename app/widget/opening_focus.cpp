#include "widget/opening_focus.h"

#include "platform/overlay_barrier.h"
#include "platform/view.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace corvantile {

namespace {

constexpr char kOpeningFocusProperty[] = "openingFocus";
// The turns of the event loop a freshly built widget has to show in.
constexpr int kTurnsToShow = 10;

// The page holding the widget, or the content of its dialog or sheet; else its window.
QWidget *pageOf(QWidget *widget)
{
    for (QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
        if (at->property(platform::View::kRouteIdProperty).isValid()
            || qobject_cast<platform::OverlayBarrier *>(at->parentWidget()))
            return at;
    }
    return widget->window();
}

void focusWhenShown(const QPointer<QWidget> &widget, int turns)
{
    if (!widget)
        return;
    const QWidget *page = pageOf(widget);
    // The page itself holds the focus that the window's stack handed it; a widget in it is the person's.
    if (const QWidget *focused = QApplication::focusWidget(); focused && focused != page && page->isAncestorOf(focused))
        return;
    if (widget->isVisible() && widget->isEnabled()) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (turns > 0)
        QTimer::singleShot(0, widget, [widget, turns] { focusWhenShown(widget, turns - 1); });
}

} // namespace

void focusOnOpen(QWidget *widget)
{
    if (!widget)
        return;
    widget->setProperty(kOpeningFocusProperty, true);
    QTimer::singleShot(0, widget, [widget = QPointer(widget)] { focusWhenShown(widget, kTurnsToShow); });
}

bool isOpeningFocus(const QWidget *widget)
{
    return widget && widget->property(kOpeningFocusProperty).toBool();
}

} // namespace corvantile
