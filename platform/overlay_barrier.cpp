/*
 * Paints a dimmed layer, places one dialog or sheet in it and keeps mouse and keyboard input
 * there. A resize places the content again. Input ends in a focus move, a click on a content
 * button or dismissRequested(); the layer does not close itself, so the receiver of that signal
 * has to. First focus and Enter both look up the same default button.
 */
#include "platform/overlay_barrier.h"

#include "platform/plain_enter.h"
#include "platform/view_environment.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

bool isTypingField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

// The content must not be null. It becomes a child of the barrier and is deleted with it.
OverlayBarrier::OverlayBarrier(Kind kind, QWidget *content, const OverlayOptions &options, QWidget *parent)
    : QWidget(parent)
    , _kind(kind)
    , _content(content)
    , _options(options)
{
    setObjectName(kind == Kind::Dialog ? u"dialogBarrier"_s : u"bottomSheetBarrier"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_NoSystemBackground);
    // It holds the focus while the content has none, but is no Tab stop of its own.
    setFocusPolicy(Qt::ClickFocus);
    content->setParent(this);
    content->setLayoutDirection(Qt::RightToLeft);
    // setParent() hides a widget, so it has to be shown again.
    content->show();
}

OverlayBarrier::~OverlayBarrier() = default;

void OverlayBarrier::placeContent()
{
    const DesignScale &scale = ViewEnvironment::instance().scale();
    const QSize area = size();
    // Content whose height depends on its width is asked at the width it will get. The limit wins
    // over the minimum height in this result.
    const auto fittingHeight = [this](int width, int limit) {
        const int wanted
            = _content->hasHeightForWidth() ? _content->heightForWidth(width) : _content->sizeHint().height();
        return std::min(limit, std::max(wanted, _content->minimumHeight()));
    };
    if (_kind == Kind::Dialog) {
        const int inset = int(scale.w(_options.dialogInset));
        // Wider than its scaled width where what it holds needs more and the window has the room.
        const int wanted = std::max(int(scale.w(_options.dialogMaxWidth)), _content->minimumSizeHint().width());
        // With a scaled inset of 24 and a wanted width of 420, a window 1000 wide gives 420 and
        // one 400 wide gives 400 - 48 = 352. The outer max keeps a tiny window from giving a
        // negative width.
        const int width = std::max(0, std::min(area.width() - 2 * inset, wanted));
        const int height = fittingHeight(width, area.height());
        _content->setGeometry((area.width() - width) / 2, (area.height() - height) / 2, width, height);
        return;
    }
    // A sheet spans the full width and asks for at most nine tenths of the height: 720 in a window
    // 800 high.
    const int height = fittingHeight(area.width(), int(area.height() * 0.9));
    _content->setGeometry(0, area.height() - height, area.width(), height);
    // A sheet whose least height passes the limit grows upwards, never past the bottom edge.
    if (_content->height() != height)
        _content->move(0, std::max(0, area.height() - _content->height()));
}

// QWidget hands this call from the focused child up through its parents, so the override catches
// Tab pressed inside the content.
bool OverlayBarrier::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    QList<QWidget *> stops;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // content, and widgets outside the content are passed over.
    for (QWidget *widget = _content->nextInFocusChain(); widget != _content; widget = widget->nextInFocusChain()) {
        if (_content->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()
            && widget->isEnabled() && !widget->focusProxy())
            stops.append(widget);
    }
    if ((_content->focusPolicy() & Qt::TabFocus) && _content->isEnabled())
        stops.prepend(_content);
    // Reporting the move as done keeps the focus from going to the page underneath.
    if (stops.isEmpty())
        return true;
    // The index is -1 when the focus is on none of the stops; Tab then goes to the first and
    // Shift+Tab to the last. Going back adds size - 1 instead of subtracting 1, so the index never
    // turns negative: with 3 stops, back from 0 gives (0 + 2) % 3 = 2.
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : stops.size() - 1;
    else
        to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void OverlayBarrier::takeFirstFocus()
{
    if (_content->isAncestorOf(QApplication::focusWidget()))
        return;
    if (QPushButton *button = _defaultButton()) {
        button->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first field to type in; a choice among buttons waits for Tab, so that Enter does not choose for the person.
    for (QWidget *widget = _content->nextInFocusChain(); widget != _content; widget = widget->nextInFocusChain()) {
        if (_content->isAncestorOf(widget) && isTypingField(widget) && (widget->focusPolicy() & Qt::TabFocus)
            && widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void OverlayBarrier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The opacity is clamped before it becomes an alpha value; 0.45 gives int(114.75) = 114.
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::clamp(_options.barrierOpacity, 0.0, 1.0) * 255)));
}

void OverlayBarrier::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The content is a direct child, so its geometry and the event position use the same
    // coordinates.
    if (_options.barrierDismissible && !_content->geometry().contains(event->position().toPoint()))
        Q_EMIT dismissRequested();
}

QAbstractButton *OverlayBarrier::_enterButton() const
{
    QWidget *focused = QApplication::focusWidget();
    const bool inside = focused && _content->isAncestorOf(focused);
    // These use Enter themselves, and a list passes it on after activating its row.
    if (inside
        && (qobject_cast<QAbstractItemView *>(focused) || qobject_cast<QTextEdit *>(focused)
            || qobject_cast<QPlainTextEdit *>(focused)))
        return nullptr;
    // A focused button that is disabled gives null; Enter does not fall back to the default button
    // then.
    if (auto *button = qobject_cast<QAbstractButton *>(focused); inside && button)
        return button->isEnabled() ? button : nullptr;
    return _defaultButton();
}

// With several default buttons, the first visible and enabled one in findChildren() order is used.
QPushButton *OverlayBarrier::_defaultButton() const
{
    const auto buttons = _content->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

void OverlayBarrier::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEnter(*event)) {
        if (QAbstractButton *button = _enterButton()) {
            event->accept();
            // click() runs the connected handlers before it returns, and these may take the
            // overlay down, so no member is used after it.
            button->click();
            return;
        }
    }
    // Escape is accepted even when the overlay cannot be dismissed, so that it does not travel on
    // to the parent widget.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (_options.barrierDismissible)
            Q_EMIT dismissRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayBarrier::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

} // namespace platform

#include "moc_overlay_barrier.cpp"
