/*
 * Walks a window's focus order with simulated Tab presses and lists the names of the widgets
 * reached. Each stop is compared with the widget KeyboardFocus reports as marked, and the walk
 * ends when the first name comes round again.
 */
#include "support/tab_stops.h"

#include "utils/keyboard_focus.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool showsMark(QWidget *focused)
{
    QWidget *marked = corvantile::KeyboardFocus::markedWidget();
    // The mark may sit on a container around the focused widget, such as a frame around an edit.
    return focused->isVisible() && marked && (marked == focused || marked->isAncestorOf(focused));
}

} // namespace

QStringList tabStops(QWidget *window)
{
    QStringList names;
    // Sixty presses bound the walk if the first name never returns.
    for (int step = 0; step < 60; ++step) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return names << u"(nothing)"_s;
        if (!names.isEmpty() && nameOf(focused) == names.constFirst())
            return names;
        names << nameOf(focused) + (showsMark(focused) ? QString() : u" (unmarked)"_s);
    }
    return names;
}

} // namespace testsupport
