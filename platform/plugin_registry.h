#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>

namespace platform {

// Thrown by PluginRegistry::require when nothing provides the service.
class MissingServiceError final : public std::runtime_error
{
public:
    explicit MissingServiceError(const char *serviceName);
};

// Where the native services live: the host registers the production ones at start-up, tests register
// fakes, and the application only looks them up here. Keyed by the service's interface type; each
// interface names itself in a static `serviceName`.
class PluginRegistry final
{
public:
    PluginRegistry() = default;
    PluginRegistry(const PluginRegistry &) = delete;
    PluginRegistry &operator=(const PluginRegistry &) = delete;

    [[nodiscard]] static PluginRegistry &instance();

    // Replaces whatever provided the same interface before.
    template <class Service> void put(std::shared_ptr<Service> service) { _put(typeid(Service), std::move(service)); }

    template <class Service> [[nodiscard]] std::shared_ptr<Service> find() const
    {
        return std::static_pointer_cast<Service>(_find(typeid(Service)));
    }

    // Like find, but a missing service is an error that names it.
    template <class Service> [[nodiscard]] std::shared_ptr<Service> require() const
    {
        auto service = find<Service>();
        if (!service)
            throw MissingServiceError(Service::serviceName);
        return service;
    }

    template <class Service> [[nodiscard]] bool contains() const { return _find(typeid(Service)) != nullptr; }

    template <class Service> void remove() { _put(typeid(Service), nullptr); }

    void clear();

private:
    void _put(std::type_index type, std::shared_ptr<void> service);
    [[nodiscard]] std::shared_ptr<void> _find(std::type_index type) const;

    std::map<std::type_index, std::shared_ptr<void>> _services;
    mutable std::mutex _mutex;
};

} // namespace platform
