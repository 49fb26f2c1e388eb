/*
 * Keeps pages and overlays as entries of one stack, each holding a PendingResult that the opening
 * coroutine awaits. Opening goes through _open() or _openOverlay(), which build the widget and
 * append its entry; closing goes through _takeAt(), which removes an entry and pairs its result
 * with a value. Public closing methods keep one order: take the entries off, emit stackChanged(),
 * then call _complete(), so that whoever waited on a result finds the stack already settled. While
 * a page is being built, _opening stands in for the entry that is not on the stack yet.
 */
#include "platform/navigator.h"

#include "platform/controller_registry.h"
#include "platform/navigator_view.h"
#include "platform/overlay_barrier.h"
#include "platform/snackbar_queue.h"
#include "platform/view.h"

#include <QApplication>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

// Points the navigator at the page being opened for as long as it lives.
template <typename T> class OpeningScope final
{
public:
    // Keeps the previous pointer, so openings can nest: when the builder of A opens B, the slot
    // goes null, A, B, A, null.
    OpeningScope(const T *&slot, const T *opening)
        : _slot(slot)
        , _outer(std::exchange(slot, opening))
    { }
    ~OpeningScope() { _slot = _outer; }
    OpeningScope(const OpeningScope &) = delete;
    OpeningScope &operator=(const OpeningScope &) = delete;

private:
    // T is deduced as the navigator's Entry, a private type that code out here could not name.
    const T *&_slot;
    const T *_outer;
};

} // namespace

namespace {

// The turns of the event loop a widget made anew under a closed layer has to show in.
constexpr int kTurnsToShow = 10;

// Gives the focus to the widget of that name in the holder once it shows, if the focus has not moved meanwhile.
void focusWhenShown(const QPointer<QWidget> &holder, const QString &name, const QPointer<QWidget> &before, int turns)
{
    // A focus widget destroyed meanwhile reads as null in "before", so the wait goes on while
    // nothing has the focus and ends once another widget takes it.
    if (!holder || QApplication::focusWidget() != before.data())
        return;
    // Looked up by name on every turn, because the widget may not have been made yet or may have
    // been replaced since the last look.
    QWidget *target = holder->findChild<QWidget *>(name);
    if (target && target->isVisible() && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With 10 turns there are at most 11 looks, one at once and one after each pass of the event
    // loop. The holder is the timer's context, so its destruction drops the pending look.
    if (turns > 0)
        QTimer::singleShot(
            0, holder, [holder, name, before, turns] { focusWhenShown(holder, name, before, turns - 1); });
}

} // namespace

Q_LOGGING_CATEGORY(lcNavigator, "corvantile.navigator")

namespace {

// Ordered from oldest to newest, which lets current() take the last one and fall back to an
// earlier navigator when that one is destroyed.
QList<Navigator *> &liveNavigators()
{
    static QList<Navigator *> navigators;
    return navigators;
}

} // namespace

Navigator::Navigator(QObject *parent)
    : QObject(parent)
    , _snackbars(new SnackbarQueue(this))
    , _view(new NavigatorView(*_snackbars))
{
    liveNavigators().append(this);
    connect(_view.data(), &NavigatorView::escapePressed, this, &Navigator::_onEscape);
    // Wherever the focus is in the window, and when no widget has it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), _view.data());
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Navigator::_onEscape);
    // The source captures nothing and asks current() on each call, so it does not depend on this
    // navigator staying alive. Its 0 stands for no page, as ids start at 1.
    ControllerRegistry::instance().setCurrentRouteSource([] {
        const Navigator *navigator = Navigator::current();
        return navigator ? navigator->currentRouteId() : 0;
    });
}

Navigator::~Navigator()
{
    // Comes first, so that current() no longer answers with this navigator while its pages are
    // torn down.
    liveNavigators().removeAll(this);
    QList<Closed> closed;
    while (!_stack.isEmpty())
        closed.append(_takeAt(_stack.size() - 1, {}));
    // A view that was put into a parent widget belongs to that parent and is left to it.
    if (_view && !_view->parent())
        delete _view.data();
    // Whoever still waits on a page or overlay gets an empty QVariant instead of waiting forever.
    _complete(closed);
}

Navigator *Navigator::current()
{
    return liveNavigators().isEmpty() ? nullptr : liveNavigators().constLast();
}

void Navigator::setRoutes(const QList<Route> &routes)
{
    // When two routes share a name, the later one in the list wins.
    _routes.clear();
    for (const Route &route : routes)
        _routes.insert(route.name, route);
}

QWidget *Navigator::view() const
{
    return _view.data();
}

QCoro::Task<QVariant> Navigator::push(QString name, QVariant argument)
{
    // The task starts running at once, so the page is already open when push() returns to its
    // caller; just the wait for the result is suspended.
    PendingResult result = _openNamed(name, argument);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::pushPage(PageBuilder page, QVariant argument)
{
    PendingResult result = _open(QString(), page, nullptr, argument);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::replace(QString name, QVariant argument)
{
    // Checked before anything closes, because _replaceAt() counts on open() having put a new page
    // on top.
    if (!_routes.contains(name)) {
        qCWarning(lcNavigator) << "no route" << name;
        co_return QVariant();
    }
    // Capturing by reference is enough here: _replaceAt() calls the function before it returns,
    // ahead of the co_await.
    const std::function<PendingResult()> open = [this, &name, &argument] { return _openNamed(name, argument); };
    // The index is that of the top page, not of the top entry, so overlays over the page close
    // with it. On a stack without pages it is -1 and the route simply opens.
    PendingResult result = _replaceAt(_topPageIndex(), open);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::replacePage(PageBuilder page, QVariant argument)
{
    const std::function<PendingResult()> open
        = [this, &page, &argument] { return _open(QString(), page, nullptr, argument); };
    PendingResult result = _replaceAt(_topPageIndex(), open);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::replaceRouteWithPage(quint64 routeId, PageBuilder page, QVariant argument)
{
    const qsizetype index = _indexOfPage(routeId);
    if (index < 0) {
        qCWarning(lcNavigator) << "route left the stack:" << routeId;
        co_return QVariant();
    }
    const std::function<PendingResult()> open
        = [this, &page, &argument] { return _open(QString(), page, nullptr, argument); };
    PendingResult result = _replaceAt(index, open);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::replaceAll(QString name, QVariant argument)
{
    if (!_routes.contains(name)) {
        qCWarning(lcNavigator) << "no route" << name;
        co_return QVariant();
    }
    // Marked before the new route opens, so the registry already knows which routes are going
    // while the new binding and page builder run.
    for (const Entry &entry : std::as_const(_stack))
        ControllerRegistry::instance().markLeaving(entry.id);
    // The old entries are those below this index. With three of them the new page lands at index
    // 3, and the loop takes 2, 1 and 0, leaving it at the bottom.
    const qsizetype previous = _stack.size();
    PendingResult result = _openNamed(name, argument);
    QList<Closed> closed;
    // Going downwards keeps the remaining indexes valid. None of these entries is the top, so
    // _takeAt() leaves the focus alone.
    for (qsizetype index = previous - 1; index >= 0; --index)
        closed.append(_takeAt(index, {}));
    // A second signal: _open() sent one while the old entries were still on the stack.
    if (previous > 0)
        Q_EMIT stackChanged();
    _complete(closed);
    co_return co_await result;
}

bool Navigator::pop(const QVariant &result)
{
    if (_stack.isEmpty())
        return false;
    // Counts pages, not entries, so a dialog over the only page can still be popped. The guard is
    // not asked about a page that has to stay anyway.
    if (_stack.constLast().kind == Kind::Page && pageRoutes().size() == 1) {
        qCWarning(lcNavigator) << "the last page stays";
        return false;
    }
    if (!_mayPop(_stack.constLast()))
        return false;
    QList<Closed> closed {_takeAt(_stack.size() - 1, result)};
    Q_EMIT stackChanged();
    _complete(closed);
    return true;
}

void Navigator::setPopGuard(QWidget *pageOrContent, std::function<bool()> mayPop)
{
    if (!pageOrContent)
        return;
    if (!mayPop) {
        _popGuards.remove(pageOrContent);
        return;
    }
    // Connected when the widget has no guard yet, so swapping one guard for another adds no
    // further connection. The captured pointer serves just as a key and is not dereferenced.
    if (!_popGuards.contains(pageOrContent)) {
        connect(pageOrContent, &QObject::destroyed, this, [this, pageOrContent] { _popGuards.remove(pageOrContent); });
    }
    // QHash::emplace() overwrites the value of a key that is already there, which is how a new
    // guard replaces the old one.
    _popGuards.emplace(pageOrContent, std::move(mayPop));
}

bool Navigator::popUntil(const QString &name)
{
    qsizetype target = -1;
    // Searched from the top, so the nearest of several pages with that name is kept: with home,
    // list, home, detail, asking for home closes detail alone.
    for (qsizetype index = _stack.size() - 1; index >= 0; --index) {
        if (_stack.at(index).kind == Kind::Page && _stack.at(index).name == name) {
            target = index;
            break;
        }
    }
    if (target < 0) {
        qCWarning(lcNavigator) << "not on the stack:" << name;
        return false;
    }
    QList<Closed> closed;
    while (_stack.size() - 1 > target)
        closed.append(_takeAt(_stack.size() - 1, {}));
    // A page that is already on top counts as success, with nothing closed and no signal.
    if (!closed.isEmpty())
        Q_EMIT stackChanged();
    _complete(closed);
    return true;
}

bool Navigator::closeRoute(quint64 routeId, const QVariant &result)
{
    const qsizetype index = _indexOfPage(routeId);
    if (index < 0) {
        qCWarning(lcNavigator) << "route left the stack:" << routeId;
        return false;
    }
    // Closing takes everything above along, so closing the bottom entry would leave the stack
    // empty.
    if (index == 0) {
        qCWarning(lcNavigator) << "the last page stays";
        return false;
    }
    QList<Closed> closed;
    // Whatever lies over the page closes with an empty value; the caller's result goes to this
    // route alone.
    while (_stack.size() - 1 > index)
        closed.append(_takeAt(_stack.size() - 1, {}));
    closed.append(_takeAt(index, result));
    Q_EMIT stackChanged();
    _complete(closed);
    return true;
}

QString Navigator::currentRoute() const
{
    const Entry *entry = _currentPageEntry();
    return entry ? entry->name : QString();
}

QVariant Navigator::currentArgument() const
{
    const Entry *entry = _currentPageEntry();
    return entry ? entry->argument : QVariant();
}

quint64 Navigator::currentRouteId() const
{
    const Entry *entry = _currentPageEntry();
    return entry ? entry->id : 0;
}

QWidget *Navigator::currentPage() const
{
    // Null while the binding or page builder of an opening page runs: its entry is already the
    // current one but has no widget yet.
    const Entry *entry = _currentPageEntry();
    return entry ? entry->widget.data() : nullptr;
}

QStringList Navigator::pageRoutes() const
{
    QStringList names;
    for (const Entry &entry : _stack) {
        if (entry.kind == Kind::Page)
            names.append(entry.name);
    }
    return names;
}

QList<QWidget *> Navigator::pages() const
{
    // A page widget destroyed elsewhere stays in the list as null, so positions keep matching
    // those in pageRoutes().
    QList<QWidget *> widgets;
    for (const Entry &entry : _stack) {
        if (entry.kind == Kind::Page)
            widgets.append(entry.widget.data());
    }
    return widgets;
}

QCoro::Task<QVariant> Navigator::showDialog(QWidget *content, OverlayOptions options)
{
    PendingResult result = _openOverlay(Kind::Dialog, content, options);
    co_return co_await result;
}

QCoro::Task<QVariant> Navigator::showBottomSheet(QWidget *content, OverlayOptions options)
{
    PendingResult result = _openOverlay(Kind::BottomSheet, content, options);
    co_return co_await result;
}

bool Navigator::setBarrierDismissible(const QWidget *content, bool dismissible)
{
    for (const Entry &entry : std::as_const(_stack)) {
        auto *barrier = qobject_cast<OverlayBarrier *>(entry.widget.data());
        if (entry.kind != Kind::Page && barrier && barrier->content() == content) {
            barrier->setDismissible(dismissible);
            return true;
        }
    }
    return false;
}

bool Navigator::isDialogOpen() const
{
    // Looks at the top entry alone: a dialog covered by a sheet or another page does not count as
    // open.
    return !_stack.isEmpty() && _stack.constLast().kind == Kind::Dialog;
}

bool Navigator::isBottomSheetOpen() const
{
    return !_stack.isEmpty() && _stack.constLast().kind == Kind::BottomSheet;
}

QWidget *Navigator::topOverlayContent() const
{
    if (_stack.isEmpty() || _stack.constLast().kind == Kind::Page)
        return nullptr;
    const auto *barrier = qobject_cast<const OverlayBarrier *>(_stack.constLast().widget.data());
    return barrier ? barrier->content() : nullptr;
}

void Navigator::showSnackbar(const Snackbar &snackbar)
{
    _snackbars->show(snackbar);
}

void Navigator::showSnackbar(const QString &title, const QString &message)
{
    Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    _snackbars->show(snackbar);
}

PendingResult Navigator::_openNamed(const QString &name, const QVariant &argument)
{
    if (!_routes.contains(name)) {
        qCWarning(lcNavigator) << "no route" << name;
        // Already completed, so a coroutine that awaits it goes on at once instead of waiting for
        // a page that was never opened.
        PendingResult none;
        none.complete();
        return none;
    }
    const auto found = _routes.constFind(name);
    // A copy, so that the route outlives whatever the binding and the page builder do to the table.
    const Route route = found.value(); // NOLINT(performance-unnecessary-copy-initialization)
    return _open(route.name, route.page, route.binding, argument);
}

PendingResult Navigator::_open(
    const QString &name, const PageBuilder &page, const std::shared_ptr<Binding> &binding, const QVariant &argument)
{
    Entry entry;
    entry.id = _nextId++;
    entry.kind = Kind::Page;
    entry.name = name;
    entry.argument = argument;
    // Has to run before the new page becomes the current widget, since that hides the page holding
    // the focus.
    _noteFocusBefore(entry);
    QWidget *widget = nullptr;
    {
        // The block ends both scopes before the entry is appended, so controllers registered later
        // are not tied to this route by this scope.
        ControllerRegistry::RouteScope scope(entry.id);
        // Restored however the block ends, a binding or page builder that throws included.
        const OpeningScope opening(_opening, &entry);
        if (binding)
            binding->dependencies(argument);
        widget = page ? page(argument) : nullptr;
    }
    // A missing builder, or one that returns null, gives a blank page, so the entry still has a
    // widget to show and later remove.
    if (!widget)
        widget = new QWidget();
    // Set ahead of rebuild(), so that the id is on the view while it builds.
    widget->setProperty(View::kRouteIdProperty, entry.id);
    widget->setLayoutDirection(Qt::RightToLeft);
    entry.widget = widget;
    // This copy has to share its state with the one in the stack entry, which _complete() finishes
    // when the page closes.
    PendingResult result = entry.result;
    _stack.append(entry);
    _view->pages()->addWidget(widget);
    _view->pages()->setCurrentWidget(widget);
    // The entry is on the stack by now, where _currentPageEntry() looks once no opening is in
    // progress.
    if (auto *view = qobject_cast<View *>(widget); view && !view->isBuilt())
        view->rebuild();
    Q_EMIT stackChanged();
    return result;
}

PendingResult Navigator::_openOverlay(Kind kind, QWidget *content, const OverlayOptions &options)
{
    Entry entry;
    entry.id = _nextId++;
    entry.kind = kind;
    _noteFocusBefore(entry);
    auto *barrier
        = new OverlayBarrier(kind == Kind::Dialog ? OverlayBarrier::Kind::Dialog : OverlayBarrier::Kind::BottomSheet,
            content, options, _view);
    // Controllers looked up while the overlay builds belong to the page under it.
    if (auto *view = qobject_cast<View *>(content)) {
        view->setProperty(View::kRouteIdProperty, currentRouteId());
        if (!view->isBuilt())
            view->rebuild();
    }
    entry.widget = barrier;
    // The connection keeps the id rather than an index, because entries below may be taken out
    // while the overlay is open.
    const quint64 id = entry.id;
    connect(barrier, &OverlayBarrier::dismissRequested, this, [this, id] { _dismissOverlay(id); });
    PendingResult result = entry.result;
    _stack.append(entry);
    // Moves the focus into the overlay, which is why it was noted at the start.
    _view->addOverlay(barrier);
    Q_EMIT stackChanged();
    Q_EMIT overlayOpened(content);
    return result;
}

bool Navigator::closeOverlay(const QWidget *content, const QVariant &result)
{
    for (const Entry &entry : std::as_const(_stack)) {
        const auto *barrier = qobject_cast<const OverlayBarrier *>(entry.widget.data());
        if (entry.kind != Kind::Page && barrier && barrier->content() == content) {
            _closeOverlay(entry.id, result);
            // Returns at once, as the call has just taken an entry out of the list this loop
            // walks.
            return true;
        }
    }
    return false;
}

void Navigator::_closeOverlay(quint64 id, const QVariant &result)
{
    // A second request for the same overlay no longer finds the id and does nothing.
    for (qsizetype index = _stack.size() - 1; index >= 0; --index) {
        if (_stack.at(index).id != id)
            continue;
        // Takes out this entry alone; overlays or pages above it stay open.
        QList<Closed> closed {_takeAt(index, result)};
        Q_EMIT stackChanged();
        _complete(closed);
        return;
    }
}

PendingResult Navigator::_replaceAt(qsizetype index, const std::function<PendingResult()> &open)
{
    if (index >= 0) {
        for (qsizetype leaving = index; leaving < _stack.size(); ++leaving)
            ControllerRegistry::instance().markLeaving(_stack.at(leaving).id);
    }
    // Opened before the old page goes, so the window is not left without a page in between.
    PendingResult result = open();
    QList<Closed> closed;
    // With A, B, C, index 1 and a new page N on top, the loop takes C at index 2, then B at index
    // 1, and stops at A, N. A negative index closes nothing.
    if (index >= 0) {
        // Everything from the old page up, except the page just opened on top.
        while (_stack.size() - 1 > index)
            closed.append(_takeAt(_stack.size() - 2, {}));
        Q_EMIT stackChanged();
    }
    _complete(closed);
    return result;
}

qsizetype Navigator::_indexOfPage(quint64 routeId) const
{
    // Overlays draw their ids from the same counter, so the kind is checked too and an overlay's
    // id is not taken for a page.
    for (qsizetype index = 0; index < _stack.size(); ++index) {
        if (_stack.at(index).kind == Kind::Page && _stack.at(index).id == routeId)
            return index;
    }
    return -1;
}

bool Navigator::_mayPop(const Entry &entry) const
{
    // An overlay's entry holds the barrier, while its guard is stored under the content, so the
    // key is switched for overlays.
    const QWidget *key = entry.widget.data();
    if (const auto *barrier = qobject_cast<const OverlayBarrier *>(key); barrier && entry.kind != Kind::Page)
        key = barrier->content();
    const auto found = _popGuards.constFind(key);
    if (found == _popGuards.cend())
        return true;
    // A copy: the guard may replace itself while it answers.
    const std::function<bool()> mayPop = found.value();
    return mayPop();
}

void Navigator::_dismissOverlay(quint64 id)
{
    for (const Entry &open : std::as_const(_stack)) {
        // The id is compared first, so that just this overlay's guard is asked.
        if (open.id == id && _mayPop(open)) {
            _closeOverlay(id, {});
            return;
        }
    }
}

void Navigator::_onEscape()
{
    if (_stack.isEmpty())
        return;
    const Entry &top = _stack.constLast();
    if (top.kind == Kind::Page) {
        // Tested here as well as in pop(), so that Escape on the last page does nothing instead of
        // logging a warning.
        if (pageRoutes().size() > 1)
            pop();
        return;
    }
    // A barrier that is not dismissible still absorbs Escape: the page under it is not popped in
    // its place.
    if (const auto *barrier = qobject_cast<const OverlayBarrier *>(top.widget.data());
        barrier && barrier->isDismissible())
        _dismissOverlay(top.id);
}

Navigator::Closed Navigator::_takeAt(qsizetype index, const QVariant &value)
{
    // Has to be read before the entry is taken, as the index and size no longer match afterwards.
    const bool wasTop = index == _stack.size() - 1;
    Entry entry = _stack.takeAt(index);
    if (QWidget *widget = entry.widget.data()) {
        widget->hide();
        if (entry.kind == Kind::Page && _view)
            _view->pages()->removeWidget(widget);
        // Detached at once, so that the view's search for its overlays on a resize no longer finds
        // it.
        widget->setParent(nullptr);
        // Deferred because the close may come from the widget's own event handler, such as a
        // button in a dialog that calls pop().
        widget->deleteLater();
    }
    // Overlays have no controllers of their own to release; views in them carry the id of the page
    // below.
    if (entry.kind == Kind::Page)
        ControllerRegistry::instance().releaseRoute(entry.id);
    // Brings the page below to the front. When a replacement has just opened, that page is already
    // the top one and stays shown.
    if (const qsizetype top = _topPageIndex(); top >= 0 && _view && _stack.at(top).widget)
        _view->pages()->setCurrentWidget(_stack.at(top).widget.data());
    // Runs after the page below is current again, since a widget on a hidden page could not take
    // the focus yet.
    if (wasTop)
        _giveFocusBack(entry);
    return Closed {entry.result, value};
}

void Navigator::_noteFocusBefore(Entry &entry) const
{
    QWidget *focused = QApplication::focusWidget();
    // With nothing noted, the three focus fields stay empty and _giveFocusBack() leaves the focus
    // as it is.
    if (!focused || !_view || !_view->isAncestorOf(focused) || _stack.isEmpty())
        return;
    const Entry &top = _stack.constLast();
    const auto *barrier = qobject_cast<const OverlayBarrier *>(top.widget.data());
    // For an overlay the content is the holder, not the barrier around it, so a focus on the
    // barrier itself is not noted.
    QWidget *holder = barrier && top.kind != Kind::Page ? barrier->content() : top.widget.data();
    if (!holder || !holder->isAncestorOf(focused))
        return;
    entry.focusBefore = focused;
    entry.focusHolder = holder;
    // Kept as text, because a rebuild may destroy the widget before the entry closes.
    entry.focusName = focused->objectName();
}

void Navigator::_giveFocusBack(const Entry &closed)
{
    QWidget *target = closed.focusBefore.data();
    // Reached when the noted widget was destroyed. Without an object name there is nothing to look
    // for, and the focus stays where it is.
    if (!target && closed.focusHolder && !closed.focusName.isEmpty())
        target = closed.focusHolder->findChild<QWidget *>(closed.focusName);
    if (!target || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus)
        return;
    if (target->isVisible()) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (closed.focusName.isEmpty())
        return;
    // Made anew by a rebuild while covered, it shows a little later; it takes the focus then, unless the focus has
    // moved on meanwhile.
    focusWhenShown(closed.focusHolder, closed.focusName, QApplication::focusWidget(), kTurnsToShow);
}

void Navigator::_complete(QList<Closed> &closed)
{
    // Walks the caller's own list, not the stack, so code that runs on a completion may open or
    // close pages. Results finish from the top entry down.
    for (Closed &item : closed)
        item.result.complete(item.value);
    closed.clear();
}

qsizetype Navigator::_topPageIndex() const
{
    for (qsizetype index = _stack.size() - 1; index >= 0; --index) {
        if (_stack.at(index).kind == Kind::Page)
            return index;
    }
    return -1;
}

const Navigator::Entry *Navigator::_currentPageEntry() const
{
    // Lets a binding or page builder read the route and argument of the page being opened instead
    // of those of the page below it.
    if (_opening)
        return _opening;
    const qsizetype index = _topPageIndex();
    // Points into the list, so it must not be kept across a change of the stack.
    return index < 0 ? nullptr : &_stack.at(index);
}

} // namespace platform

#include "moc_navigator.cpp"
