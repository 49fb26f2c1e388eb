/*
 * Checks whether a page or overlay that has just opened put the focus inside itself. The widgets
 * are gathered in Tab order and the first that ought to have the focus is picked; with none to
 * pick there is nothing to report. The picked widget decides whether a finding is due and names
 * it, but the focus may stand on another visible widget in the layer. Nothing here moves the
 * focus.
 */
#include "opening_focus_audit.h"

#include "widget/opening_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Focus by click alone does not count: the policy must include the Tab bit.
bool takesFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

bool isTypingField(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

QString nameOf(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u'#' + widget->objectName();
    return name;
}

// The widgets in the layer in Tab order.
QList<QWidget *> inTabOrder(QWidget *layer)
{
    QList<QWidget *> widgets;
    // The focus chain is a ring through the window, so the walk ends back at the layer and leaves
    // out widgets outside it.
    for (QWidget *widget = layer->nextInFocusChain(); widget && widget != layer; widget = widget->nextInFocusChain()) {
        if (layer->isAncestorOf(widget) && !widgets.contains(widget))
            widgets.append(widget);
    }
    return widgets;
}

QWidget *expectedFocus(QWidget *layer, bool overlay)
{
    const QList<QWidget *> widgets = inTabOrder(layer);
    // Each search covers the whole list before the next begins, so a named widget at the end wins
    // over a default button at the start.
    for (QWidget *widget : widgets) {
        if (corvantile::isOpeningFocus(widget) && takesFocus(widget))
            return widget;
    }
    if (!overlay)
        return nullptr;
    for (QWidget *widget : widgets) {
        if (const auto *button = qobject_cast<const QPushButton *>(widget);
            button && button->isDefault() && takesFocus(widget))
            return widget;
    }
    for (QWidget *widget : widgets) {
        if (isTypingField(widget) && takesFocus(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QList<AuditFinding> auditOpeningFocus(QWidget *layer, bool overlay)
{
    if (!layer)
        return {};
    const QWidget *expected = expectedFocus(layer, overlay);
    if (!expected)
        return {};
    const QWidget *focused = QApplication::focusWidget();
    if (focused && focused != layer && layer->isAncestorOf(focused) && focused->isVisible())
        return {};
    const QString where = focused ? nameOf(focused) : u"nothing"_s;
    return {{AuditRule::noOpeningFocus, nameOf(layer) + u'/' + nameOf(expected),
        u"opens with the focus on %1 instead of on it"_s.arg(where)}};
}

} // namespace testsupport
