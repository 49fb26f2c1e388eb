/*
 * Keeps controllers in a hash by class name and ties the route-bound ones to the current route,
 * which is the innermost RouteScope or else what the navigator's source reports. Registering
 * either starts a controller at once or stores a factory that _find() runs on first lookup. When a
 * route goes, markLeaving() lets its entries be replaced while they can still be found, and
 * releaseRoute() then removes those that remain.
 */
#include "platform/controller_registry.h"

#include <algorithm>

namespace platform {

ControllerRegistry::RouteScope::RouteScope(quint64 routeId)
{
    // Scopes form a stack, so nested ones must end in reverse order; the destructor drops
    // whichever is last.
    instance()._scopes.append(routeId);
}

ControllerRegistry::RouteScope::~RouteScope()
{
    instance()._scopes.removeLast();
}

ControllerRegistry &ControllerRegistry::instance()
{
    // Never destroyed: controllers may outlive the application object at exit.
    static auto *registry = new ControllerRegistry();
    return *registry;
}

QList<QByteArray> ControllerRegistry::registeredTypes() const
{
    QList<QByteArray> types = _entries.keys();
    std::sort(types.begin(), types.end());
    return types;
}

quint64 ControllerRegistry::currentRoute() const
{
    if (!_scopes.isEmpty())
        return _scopes.constLast();
    return _currentRouteSource ? _currentRouteSource() : 0;
}

void ControllerRegistry::clear()
{
    // Works on a copy of the keys, because _remove() changes the hash. What an onClose() registers
    // meanwhile is not in the copy and stays.
    const auto keys = _entries.keys();
    for (const QByteArray &key : keys)
        _remove(key);
}

void ControllerRegistry::setCurrentRouteSource(std::function<quint64()> source)
{
    _currentRouteSource = std::move(source);
}

void ControllerRegistry::markLeaving(quint64 routeId)
{
    for (Entry &entry : _entries) {
        if (entry.lifetime == Lifetime::RouteBound && entry.route == routeId)
            entry.leaving = true;
    }
}

void ControllerRegistry::releaseRoute(quint64 routeId)
{
    QList<std::pair<quint64, QByteArray>> bound;
    for (auto it = _entries.cbegin(); it != _entries.cend(); ++it) {
        if (it->lifetime == Lifetime::RouteBound && it->route == routeId)
            bound.append({it->sequence, it.key()});
    }
    // Highest sequence first: controllers started as 3 and 5 are removed as 5, then 3.
    std::sort(bound.begin(), bound.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &item : std::as_const(bound))
        _remove(item.second);
}

Controller *ControllerRegistry::_put(const QByteArray &key, std::unique_ptr<Controller> controller, Lifetime lifetime)
{
    if (const auto found = _entries.find(key); found != _entries.end()) {
        // Going through _find() means a lazy registration is made and started here, and the
        // controller passed in is destroyed.
        if (!found->leaving)
            return _find(key);
        _remove(key);
    }
    Entry entry;
    entry.instance = controller.release();
    entry.sequence = _nextSequence++;
    entry.lifetime = lifetime;
    entry.route = lifetime == Lifetime::Permanent ? 0 : currentRoute();
    Controller *instance = entry.instance;
    // Stored before it starts, so that onInit() can already find the controller by its type.
    _entries.emplace(key, std::move(entry));
    _start(key, instance);
    return instance;
}

void ControllerRegistry::_lazyPut(const QByteArray &key, Factory factory)
{
    if (const auto found = _entries.find(key); found != _entries.end()) {
        if (!found->leaving)
            return;
        _remove(key);
    }
    Entry entry;
    entry.factory = std::move(factory);
    entry.sequence = _nextSequence++;
    // Until the first lookup the factory belongs to this route, and goes with it if the route is
    // released first.
    entry.route = currentRoute();
    _entries.emplace(key, std::move(entry));
}

Controller *ControllerRegistry::_find(const QByteArray &key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    if (!found->instance) {
        // Made from the factory: tied to the route that looks it up first.
        Factory factory = std::move(found->factory);
        found->factory = nullptr;
        std::unique_ptr<Controller> made = factory();
        Controller *instance = made.release();
        // Looked up anew, because the factory may have registered other controllers and so
        // invalidated the iterator.
        Entry &entry = _entries[key];
        entry.instance = instance;
        // A new number makes the stop order follow the start: registered as 1 but first looked up
        // after another started as 2, it gets 3 and stops before that one.
        entry.sequence = _nextSequence++;
        entry.route = currentRoute();
        _start(key, instance);
        return instance;
    }
    return found->instance;
}

bool ControllerRegistry::_remove(const QByteArray &key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return false;
    Entry entry = std::move(found.value());
    // Erased before closing, so onClose() no longer finds this entry and may register the type
    // again.
    _entries.erase(found);
    _dispose(key, std::move(entry));
    return true;
}

void ControllerRegistry::_start(const QByteArray &key, Controller *controller)
{
    controller->_start();
    Q_EMIT controllerStarted(key);
}

void ControllerRegistry::_dispose(const QByteArray &key, Entry entry)
{
    if (entry.instance) {
        entry.instance->_close();
        entry.instance->deleteLater();
    }
    Q_EMIT controllerRemoved(key);
}

} // namespace platform

#include "moc_controller_registry.cpp"
