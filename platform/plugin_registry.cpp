/*
 * Keeps one service per interface type, with the map guarded by a mutex.
 */
#include "platform/plugin_registry.h"

namespace platform {

MissingServiceError::MissingServiceError(const char *serviceName)
    : std::runtime_error(std::string("no ") + serviceName + " service is registered")
{ }

PluginRegistry &PluginRegistry::instance()
{
    static PluginRegistry registry;
    return registry;
}

void PluginRegistry::clear()
{
    // Outlives the lock, so service destructors run unlocked; one that called the registry would
    // otherwise deadlock.
    decltype(_services) dropped;
    {
        const std::scoped_lock lock(_mutex);
        dropped.swap(_services);
    }
}

void PluginRegistry::_put(std::type_index type, std::shared_ptr<void> service)
{
    // Declared before the lock so that the replaced service is released after unlocking.
    std::shared_ptr<void> previous;
    const std::scoped_lock lock(_mutex);
    auto &slot = _services[type];
    previous = std::exchange(slot, std::move(service));
    // Storing null is how remove() drops an entry.
    if (!slot)
        _services.erase(type);
}

std::shared_ptr<void> PluginRegistry::_find(std::type_index type) const
{
    const std::scoped_lock lock(_mutex);
    const auto it = _services.find(type);
    return it == _services.end() ? nullptr : it->second;
}

} // namespace platform
