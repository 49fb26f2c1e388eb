#include "utils/keyboard_focus.h"

#include "utils/app_colors.h"
#include "widget/style_properties.h"

#include "platform/design_size.h"
#include "platform/plain_enter.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace corvantile {

namespace {

// A ring over its parent, in the primary colour with a light inner line, so that it shows on white fields and on
// filled buttons alike. It takes no input.
class FocusRing final : public QWidget
{
public:
    explicit FocusRing(QWidget *target)
        : QWidget(target)
    {
        setObjectName(QString::fromLatin1(KeyboardFocus::kMarkName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        target->installEventFilter(this);
        follow();
    }

    void follow()
    {
        setGeometry(parentWidget()->rect());
        raise();
        show();
    }

    void retire()
    {
        parentWidget()->removeEventFilter(this);
        hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            follow();
        // Stays over children added later, once they are made.
        if (watched == parent() && event->type() == QEvent::ChildAdded)
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        const QVariant corner = parentWidget()->property(kit::kCornerRadiusProperty);
        QPainter painter(this);
        KeyboardFocus::paintRing(painter, rect(), corner.isValid() ? corner.toDouble() : platform::pxRadius(8));
    }
};

QPointer<FocusRing> &ring()
{
    static QPointer<FocusRing> shown;
    return shown;
}

QWidget *markTarget(QWidget *focused)
{
    // A button beside the field in the box (a password's eye, a clear button) is marked itself.
    if (qobject_cast<QAbstractButton *>(focused))
        return focused;
    for (QWidget *widget = focused; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property(KeyboardFocus::kFocusBoxProperty).toBool())
            return widget;
    }
    return focused;
}

void hideMark()
{
    if (ring())
        ring()->retire();
    ring().clear();
}

void markFocus(QWidget *focused)
{
    hideMark();
    ring() = new FocusRing(markTarget(focused));
}

// Keys that move the focus or act on it: once pressed, focus moved by the program is marked too.
bool isNavigationKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

void KeyboardFocus::paintRing(QPainter &painter, const QRectF &area, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = area.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(AppColors::primary(), 2));
    painter.drawRoundedRect(outer, radius, radius);
    painter.setPen(QPen(AppColors::surface(), 1));
    const double inner = std::max(0.0, radius - 1.5);
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), inner, inner);
    painter.restore();
}

KeyboardFocus &KeyboardFocus::_instance()
{
    static auto *instance = new KeyboardFocus;
    return *instance;
}

void KeyboardFocus::watch(QWidget *widget)
{
    if (!widget || widget->objectName() == QLatin1String(kMarkName) || !(widget->focusPolicy() & Qt::TabFocus))
        return;
    // Installed once however often the widget is polished.
    widget->installEventFilter(&_instance());
}

QWidget *KeyboardFocus::markedWidget()
{
    return ring() ? ring()->parentWidget() : nullptr;
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        _onFocusIn(widget, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (ring() && markTarget(widget) == ring()->parentWidget())
            hideMark();
        break;
    case QEvent::MouseButtonPress:
        _byKeyboard = false;
        _unmarked.clear();
        hideMark();
        break;
    case QEvent::ShortcutOverride:
        if (isNavigationKey(static_cast<QKeyEvent *>(event)))
            _byKeyboard = true;
        break;
    case QEvent::KeyPress:
        if (isNavigationKey(static_cast<QKeyEvent *>(event)))
            _byKeyboard = true;
        if (_revealsUnmarkedFocus(widget, static_cast<QKeyEvent *>(event)))
            return true;
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && button->isEnabled() && platform::isPlainEnter(*static_cast<QKeyEvent *>(event))) {
            button->animateClick();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void KeyboardFocus::_onFocusIn(QWidget *widget, Qt::FocusReason reason)
{
    _unmarked.clear();
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        _byKeyboard = true;
        markFocus(widget);
        return;
    case Qt::MouseFocusReason:
        _byKeyboard = false;
        hideMark();
        return;
    default:
        // Moved by the program (a page opened, a dialog closed, the window came back): marked while the keyboard
        // is what the person uses.
        if (_byKeyboard) {
            markFocus(widget);
        } else {
            hideMark();
            _unmarked = widget;
        }
    }
}

bool KeyboardFocus::_revealsUnmarkedFocus(QWidget *widget, const QKeyEvent *key)
{
    if (_unmarked != widget || !widget->hasFocus())
        return false;
    // Typing into it shows the person where the focus is.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
        _unmarked.clear();
        return false;
    }
    // The first Tab shows where the program put the focus, which is the page's or sheet's first stop, instead of
    // moving past a stop the person never saw.
    _unmarked.clear();
    markFocus(widget);
    return true;
}

} // namespace corvantile

#include "moc_keyboard_focus.cpp"
