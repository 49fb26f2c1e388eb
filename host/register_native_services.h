#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class PluginRegistry;
}

// One native plugin: its registration name and what it puts into the plugin registry.
struct NativeServiceRegistration
{
    QString pluginName;
    std::function<void(platform::PluginRegistry &registry)> registerInto;
};

// The host's native plugins, in the order they are registered.
[[nodiscard]] std::vector<NativeServiceRegistration> nativeServiceRegistrations();

// Runs each registration on its own: one that fails is logged with its plugin name and the next still
// runs. Answers the names of the plugins that registered.
QStringList registerNativeServices(
    platform::PluginRegistry &registry, const std::vector<NativeServiceRegistration> &registrations);
// The production plugins into the program's registry.
QStringList registerNativeServices();
