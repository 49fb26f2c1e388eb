#pragma once

#include "platform/controller.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace platform {

// The process-wide registry of controllers, one per type. A controller is tied to the route during which it was
// started (a lazy one: during which it was first looked up) and is removed when that route leaves the stack,
// unless it is permanent; the controllers of a route stop in the reverse order of their start. Removing runs
// onClose and deletes the controller on the next turn of the event loop.
class ControllerRegistry final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ControllerRegistry)

public:
    enum class Lifetime { RouteBound, Permanent };
    using Factory = std::function<std::unique_ptr<Controller>()>;

    // Makes the given route the one that controllers started inside the scope are tied to.
    class RouteScope final
    {
    public:
        explicit RouteScope(quint64 routeId);
        ~RouteScope();
        RouteScope(const RouteScope &) = delete;
        RouteScope &operator=(const RouteScope &) = delete;
    };

    static ControllerRegistry &instance();

    // Registers and starts the controller. When one of the type is registered already, that one is kept and
    // returned and the new one is dropped, unless the registered one is leaving with its route.
    template <typename T> T *put(std::unique_ptr<T> controller, Lifetime lifetime = Lifetime::RouteBound)
    {
        return static_cast<T *>(_put(_key<T>(), std::move(controller), lifetime));
    }
    // Always a new controller: removes a registered one first.
    template <typename T> T *putFresh(std::unique_ptr<T> controller)
    {
        remove<T>();
        return put<T>(std::move(controller));
    }
    // Registers a factory; the controller is made and started on the first lookup. Nothing changes when the
    // type is registered already (unless the registered one is leaving with its route).
    template <typename T, typename MakeController> void lazyPut(MakeController make)
    {
        _lazyPut(_key<T>(), [make = std::move(make)]() -> std::unique_ptr<Controller> { return make(); });
    }
    template <typename T> void lazyPut()
    {
        lazyPut<T>([] { return std::make_unique<T>(); });
    }
    // The registered controller (made now when lazy), or nullptr.
    template <typename T> [[nodiscard]] T *find() { return static_cast<T *>(_find(_key<T>())); }
    // A controller that is leaving with its route counts as no longer registered.
    template <typename T> [[nodiscard]] bool isRegistered() const
    {
        const auto found = _entries.constFind(_key<T>());
        return found != _entries.cend() && !found->leaving;
    }
    // Whether the controller has been made (a lazy registration not yet looked up has not).
    template <typename T> [[nodiscard]] bool isCreated() const
    {
        const auto found = _entries.constFind(_key<T>());
        return found != _entries.cend() && found->instance != nullptr;
    }
    template <typename T> bool remove() { return _remove(_key<T>()); }
    template <typename T> [[nodiscard]] quint64 routeOf() const { return _entries.value(_key<T>()).route; }

    // The same by type name (the class name with its namespace), for code that walks registeredTypes().
    [[nodiscard]] Controller *findType(const QByteArray &type) { return _find(type); }
    [[nodiscard]] quint64 routeOfType(const QByteArray &type) const { return _entries.value(type).route; }

    [[nodiscard]] QList<QByteArray> registeredTypes() const;
    [[nodiscard]] quint64 currentRoute() const;
    // Removes everything, permanent controllers included.
    void clear();

    // The navigator's side: where lookups outside a scope are tied, and the two steps of a route leaving.
    void setCurrentRouteSource(std::function<quint64()> source);
    void markLeaving(quint64 routeId);
    void releaseRoute(quint64 routeId);

Q_SIGNALS:
    void controllerStarted(const QByteArray &type);
    void controllerRemoved(const QByteArray &type);

private:
    struct Entry
    {
        Controller *instance = nullptr;
        Factory factory;
        Lifetime lifetime = Lifetime::RouteBound;
        quint64 route = 0;
        quint64 sequence = 0;
        bool leaving = false;
    };

    ControllerRegistry() = default;
    ~ControllerRegistry() override = default;

    template <typename T> static QByteArray _key() { return QByteArray(T::staticMetaObject.className()); }

    Controller *_put(const QByteArray &key, std::unique_ptr<Controller> controller, Lifetime lifetime);
    void _lazyPut(const QByteArray &key, Factory factory);
    Controller *_find(const QByteArray &key);
    bool _remove(const QByteArray &key);
    void _start(const QByteArray &key, Controller *controller);
    void _dispose(const QByteArray &key, Entry entry);

    QHash<QByteArray, Entry> _entries;
    QList<quint64> _scopes;
    std::function<quint64()> _currentRouteSource;
    quint64 _nextSequence = 1;
};

} // namespace platform
