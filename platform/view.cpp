#include "platform/view.h"

#include "platform/controller_registry.h"
#include "platform/observable_base.h"
#include "platform/read_tracker.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

const QEvent::Type kRebuildEvent = QEvent::Type(QEvent::registerEventType());

QList<QPointer<View>> &pendingViews()
{
    static QList<QPointer<View>> views;
    return views;
}

// The name of the widget in the content that has the focus, so that its new self takes it after a rebuild.
QString focusedNameIn(const QWidget *content)
{
    const QWidget *focused = QApplication::focusWidget();
    return content && focused && content->isAncestorOf(focused) ? focused->objectName() : QString();
}

void refocus(QWidget *fresh, const QString &name)
{
    // Once the fresh content is shown, which its layout does on the next turn of the event loop.
    QMetaObject::invokeMethod(
        fresh,
        [fresh, name] {
            QWidget *same = fresh->findChild<QWidget *>(name);
            if (same && same->isVisible() && same->isEnabled() && same->focusPolicy() != Qt::NoFocus
                && !fresh->isAncestorOf(QApplication::focusWidget()))
                same->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Puts a widget right after another in the Tab chain. setTabOrder() passes over widgets that take no focus, so a
// view (which takes none) is lent a Tab policy for the move; not a widget with a focus proxy, which would hand the
// loan on to its proxy.
void placeAfter(QWidget *before, QWidget *widget)
{
    const auto lends = [](const QWidget *one) { return one->focusPolicy() == Qt::NoFocus && !one->focusProxy(); };
    const bool lendBefore = lends(before);
    const bool lendWidget = lends(widget);
    if (lendBefore)
        before->setFocusPolicy(Qt::TabFocus);
    if (lendWidget)
        widget->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(before, widget);
    if (lendBefore)
        before->setFocusPolicy(Qt::NoFocus);
    if (lendWidget)
        widget->setFocusPolicy(Qt::NoFocus);
}

// New widgets join the end of their window's Tab chain; a built view's fresh content is moved back to follow the
// view itself, in reading order, so Tab keeps that order around a section built or rebuilt after its page was
// made. The sections in the content move with its stops, so that their own content, built next, finds its place.
void placeInTabChain(QWidget *view, QWidget *fresh)
{
    QWidget *before = view;
    for (QWidget *widget : fresh->findChildren<QWidget *>()) {
        const bool stop = widget->focusPolicy() & Qt::TabFocus;
        if (!(stop || qobject_cast<View *>(widget)) || widget->focusProxy())
            continue;
        placeAfter(before, widget);
        before = widget;
    }
}

} // namespace

View::View(QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    auto &environment = ViewEnvironment::instance();
    connect(&environment, &ViewEnvironment::localeChanged, this, &View::_onEnvironmentChanged);
    connect(&environment, &ViewEnvironment::scaleChanged, this, &View::_onEnvironmentChanged);
}

View::~View() = default;

void View::rebuild()
{
    if (_retired)
        return;
    _pending = false;
    _stale = false;
    pendingViews().removeAll(QPointer<View>(this));
    for (const auto &subscription : std::as_const(_subscriptions))
        disconnect(subscription);
    _subscriptions.clear();

    const QString focusedName = focusedNameIn(_content);
    auto *fresh = new QWidget(this);
    fresh->setObjectName(u"viewContent"_s);
    QList<const ObservableBase *> reads;
    {
        std::optional<ControllerRegistry::RouteScope> scope;
        if (const quint64 route = _routeId())
            scope.emplace(route);
        ReadTracker tracker;
        build(fresh);
        reads = tracker.reads();
    }
    for (const ObservableBase *observable : std::as_const(reads))
        _subscriptions.append(connect(observable, &ObservableBase::changed, this, &View::scheduleRebuild));

    if (QWidget *old = std::exchange(_content, fresh)) {
        for (View *section : old->findChildren<View *>())
            section->_retire();
        delete _layout->replaceWidget(old, fresh);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    } else {
        _layout->addWidget(fresh);
    }
    ++_buildCount;
    placeInTabChain(this, fresh);
    // A section the build kept from the old content was built for the environment of then.
    for (View *section : fresh->findChildren<View *>()) {
        if (!section->isBuilt() || section->_stale)
            section->rebuild();
    }
    if (!focusedName.isEmpty())
        refocus(fresh, focusedName);
    Q_EMIT rebuilt();
}

void View::scheduleRebuild()
{
    if (_pending || _retired)
        return;
    _pending = true;
    pendingViews().append(QPointer<View>(this));
    QCoreApplication::postEvent(this, new QEvent(kRebuildEvent));
}

void View::flushPendingRebuilds()
{
    while (!pendingViews().isEmpty()) {
        const QPointer<View> view = pendingViews().takeFirst();
        if (view && view->_pending)
            view->rebuild();
    }
}

bool View::event(QEvent *event)
{
    if (event->type() == kRebuildEvent) {
        if (_pending)
            rebuild();
        return true;
    }
    return QWidget::event(event);
}

void View::showEvent(QShowEvent *event)
{
    if (!isBuilt() || _stale)
        rebuild();
    QWidget::showEvent(event);
}

void View::_onEnvironmentChanged()
{
    if (!isBuilt())
        return;
    // A nested section is made anew by its outer view, or rebuilt by it when the outer view keeps it.
    if (_isNested() || _hiddenInItsWindow())
        _stale = true;
    else
        scheduleRebuild();
}

bool View::_hiddenInItsWindow() const
{
    const QWidget *top = window();
    return top != this && !isVisibleTo(top);
}

void View::_retire()
{
    _retired = true;
    _pending = false;
    for (const auto &subscription : std::as_const(_subscriptions))
        disconnect(subscription);
    _subscriptions.clear();
    disconnect(&ViewEnvironment::instance(), nullptr, this, nullptr);
}

bool View::_isNested() const
{
    for (const QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const View *>(ancestor))
            return true;
    }
    return false;
}

quint64 View::_routeId() const
{
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        const QVariant route = widget->property(kRouteIdProperty);
        if (route.isValid())
            return route.toULongLong();
    }
    return 0;
}

} // namespace platform

#include "moc_view.cpp"
