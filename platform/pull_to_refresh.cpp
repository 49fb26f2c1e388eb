/*
 * Wraps a scroll area and starts a refresh when its content is dragged down from the top, or on
 * F5. An event filter on the application follows the drag: the press is remembered, a long enough
 * move turns it into a pull, and the release decides whether the runner starts. The indicator is
 * placed from the pull distance and the runner's state, so it must be placed again after either
 * changes.
 */
#include "platform/pull_to_refresh.h"

#include "platform/progress_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

// The runner made here is a child of this widget and goes with it.
PullToRefresh::PullToRefresh(QAbstractScrollArea *list, RefreshAction onRefresh, QWidget *parent)
    : QWidget(parent)
    , _list(list)
    , _runner(new RefreshRunner(std::move(onRefresh), this))
{
    _setUp();
}

// The given runner keeps its owner. It may be null: the list still works, but refresh() then
// returns false.
PullToRefresh::PullToRefresh(QAbstractScrollArea *list, RefreshRunner *runner, QWidget *parent)
    : QWidget(parent)
    , _list(list)
    , _runner(runner)
{
    _setUp();
}

PullToRefresh::~PullToRefresh() = default;

void PullToRefresh::_setUp()
{
    setObjectName(u"pullToRefresh"_s);
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);
    _indicator = new ProgressRing(this);
    _indicator->setObjectName(u"refreshIndicator"_s);
    _indicator->setDiscColor(Qt::white);
    _indicator->resize(kIndicatorSize, kIndicatorSize);
    _indicator->hide();
    // Presses land on the widgets inside the list, which may be rebuilt at any time: watch them all.
    qApp->installEventFilter(this);
    if (_runner) {
        connect(_runner.data(), &RefreshRunner::runningChanged, this, &PullToRefresh::_onRunningChanged);
        // A runner passed in may already be at work, so the indicator is brought up to date at
        // once.
        _onRunningChanged(_runner->isRunning());
    }
}

bool PullToRefresh::isRefreshing() const
{
    return _runner && _runner->isRunning();
}

bool PullToRefresh::refresh()
{
    return _runner && _runner->start();
}

void PullToRefresh::setColor(const QColor &color)
{
    _indicator->setColor(color);
}

void PullToRefresh::setStrokeWidth(double width)
{
    _indicator->setStrokeWidth(width);
}

void PullToRefresh::setTriggerDistance(int pixels)
{
    // The lower bound keeps the trigger beyond the distance at which a pull starts, so that
    // starting one is not yet enough to refresh.
    _triggerDistance = std::max(kDragSlop + 1, pixels);
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // The release that _onMouse() sends passes through this filter as well; the flag lets it
        // reach its widget.
        if (!_forwarding && _isOnList(watched))
            return _onMouse(watched, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool PullToRefresh::_isOnList(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    QWidget *viewport = _list->viewport();
    auto *widget = static_cast<QWidget *>(watched);
    // Scroll bars are not inside the viewport, so dragging one does not start a pull.
    return widget == viewport || viewport->isAncestorOf(widget);
}

bool PullToRefresh::_isAtTop() const
{
    const QScrollBar *bar = _list->verticalScrollBar();
    // A list too short to scroll has its value at the minimum and counts as being at the top.
    return bar->value() <= bar->minimum();
}

// An event that an unhandling child passes on reaches this filter again for each parent; every step here gives
// the same answer for the same event.
bool PullToRefresh::_onMouse(QObject *watched, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF at = mouse->globalPosition();
    if (event->type() == QEvent::MouseButtonPress) {
        // The press itself is passed on, so clicks in the list work as usual. Another press during
        // a pull leaves the starting point alone.
        if (mouse->button() == Qt::LeftButton && !_pulling) {
            _pressed = true;
            _pressAt = at;
        }
        return false;
    }
    if (!_pressed)
        return false;
    const double down = at.y() - _pressAt.y();
    if (event->type() == QEvent::MouseMove) {
        if (!_pulling) {
            // The drag must be steeper than it is wide: 30 down and 40 across stays with the list,
            // whatever the slop.
            const bool starts
                = down > kDragSlop && std::abs(at.x() - _pressAt.x()) < down && _isAtTop() && !isRefreshing();
            if (!starts)
                return false;
            _pulling = true;
        }
        // Dragging back above the starting point holds the distance at 0 and hides the indicator,
        // but the pull goes on until the release.
        _distance = std::max(0.0, down);
        _placeIndicator();
        return true;
    }
    // Releasing another button does not end the pull; the event is only kept from the list while
    // one is under way.
    if (mouse->button() != Qt::LeftButton)
        return _pulling;
    _pressed = false;
    if (!_pulling)
        return false;
    // The pull is over before any other code runs, so handlers called below already find the state
    // reset.
    _pulling = false;
    // Measured at the release point, so moving back up before letting go cancels: with a trigger
    // of 80, 79 does nothing and 80 refreshes.
    const bool armed = down >= _triggerDistance;
    _distance = 0;
    // The widget under the press still gets its release, away from it, so that it neither clicks nor stays down.
    QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-1e6, -1e6), QPointF(-1e6, -1e6), mouse->button(),
        mouse->buttons(), mouse->modifiers());
    _forwarding = true;
    QCoreApplication::sendEvent(watched, &away);
    _forwarding = false;
    // When a refresh starts, showing the indicator is left to _onRunningChanged(); otherwise the
    // pull's indicator is cleared here.
    if (!armed || !refresh())
        _placeIndicator();
    return true;
}

void PullToRefresh::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        // The key counts as handled even when refresh() returns false.
        event->accept();
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PullToRefresh::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeIndicator();
}

void PullToRefresh::_onRunningChanged(bool)
{
    _placeIndicator();
}

void PullToRefresh::_placeIndicator()
{
    const bool refreshing = isRefreshing();
    if (!refreshing && !(_pulling && _distance > 0)) {
        _indicator->hide();
        return;
    }
    // The indicator's lower edge follows the drag and stops at the trigger distance: with a
    // trigger of 80, a drag of 50 puts it 50 below the list's top, and one of 120 puts it at 80.
    const double reach = refreshing ? _triggerDistance : std::min(_distance, double(_triggerDistance));
    const int x = _list->geometry().x() + (_list->width() - kIndicatorSize) / 2;
    const int y = _list->geometry().y() + int(reach) - kIndicatorSize;
    _indicator->move(x, y);
    // No progress makes the ring turn. During a pull the arc stops at 0.8, so it never looks
    // complete: 40 of 80 gives 0.4.
    if (refreshing)
        _indicator->setProgress(std::nullopt);
    else
        _indicator->setProgress(0.8 * std::min(1.0, _distance / _triggerDistance));
    _indicator->show();
    // The list is a sibling widget, so the indicator has to stay above it to be seen.
    _indicator->raise();
}

} // namespace platform

#include "moc_pull_to_refresh.cpp"
