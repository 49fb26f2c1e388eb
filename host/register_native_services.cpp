/*
 * Fills the plugin registry with the desktop's implementations of the platform services. A table
 * pairs each plugin name with a function that puts its services in, and one loop runs the table
 * and contains failures entry by entry. Building the table creates no service; that happens when
 * an entry runs. The loop takes the registry and the table as arguments, and the overload without
 * arguments supplies the program's own.
 */
#include "register_native_services.h"

#include "demo_devices.h"

#include "platform/desktop_url_launcher.h"
#include "platform/disk_image_cache.h"
#include "platform/lazy_camera_service.h"
#include "platform/lazy_location_service.h"
#include "platform/lazy_secret_store.h"
#include "platform/plugin_registry.h"
#include "platform/qt_file_dialogs.h"
#include "platform/unavailable_push_messaging.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcHost, "corvantile.host")

using platform::PluginRegistry;

std::vector<NativeServiceRegistration> nativeServiceRegistrations()
{
    return {
        {u"FilePickerPlugin"_s,
            [](PluginRegistry &registry) {
                // One object serves both interfaces; the two registry entries share its ownership.
                auto dialogs = std::make_shared<platform::QtFileDialogs>();
                registry.put<platform::FilePickerService>(dialogs);
                registry.put<platform::SaveDialogService>(dialogs);
            }},
        // There is no push provider to connect to on the desktop; the messaging plugin below registers the
        // state that says so.
        {u"PushCorePlugin"_s,
            [](PluginRegistry &) { qCDebug(lcHost) << "PushCorePlugin: no push provider on this platform"; }},
        {u"PushMessagingPlugin"_s,
            [](PluginRegistry &registry) {
                registry.put<platform::PushMessagingService>(std::make_shared<platform::UnavailablePushMessaging>());
            }},
        {u"LocationPlugin"_s,
            [](PluginRegistry &registry) {
                // The environment is read when this entry runs. An unknown value counts as no
                // place, so the real position service is registered.
                if (const auto demoPlace = demo_devices::placeFromEnvironment())
                    registry.put<platform::LocationService>(demo_devices::locationService(*demoPlace));
                else
                    registry.put<platform::LocationService>(std::make_shared<platform::LazyLocationService>());
            }},
        {u"ImageCacheDatabasePlugin"_s,
            [](PluginRegistry &registry) {
                // The cache directory is settled here, at registration.
                registry.put<platform::ImageCacheService>(
                    std::make_shared<platform::DiskImageCache>(platform::DiskImageCache::defaultDirectory()));
            }},
        {u"UrlLauncherPlugin"_s,
            [](PluginRegistry &registry) {
                registry.put<platform::UrlLauncherService>(std::make_shared<platform::DesktopUrlLauncher>());
            }},
        // The face photo flows need a camera; it finds out on use whether the computer has one. The camera and
        // position services load their library on first use.
        {u"CameraPlugin"_s,
            [](PluginRegistry &registry) {
                if (demo_devices::cameraFromEnvironment())
                    registry.put<platform::CameraService>(demo_devices::cameraService());
                else
                    registry.put<platform::CameraService>(std::make_shared<platform::LazyCameraService>());
            }},
        // Whether a secret service answers is found out when the session is loaded; its library loads after the
        // first frame.
        {u"SecretStorePlugin"_s,
            [](PluginRegistry &registry) {
                // The application name is read at this moment, so prepareHostApplication() must
                // have set it; otherwise Qt would give the executable's name.
                registry.put<platform::SecretStoreService>(
                    std::make_shared<platform::LazySecretStore>(QCoreApplication::applicationName()));
            }},
    };
}

QStringList registerNativeServices(
    PluginRegistry &registry, const std::vector<NativeServiceRegistration> &registrations)
{
    QStringList registered;
    for (const NativeServiceRegistration &registration : registrations) {
        try {
            // The name is added only after the call returns, so a plugin that throws is not
            // listed. Services it had already put in stay in the registry, as nothing is rolled
            // back. An entry with an empty function throws std::bad_function_call and is logged
            // like any other failure.
            registration.registerInto(registry);
            registered.append(registration.pluginName);
        } catch (const std::exception &error) {
            qCWarning(lcHost).noquote() << "registering" << registration.pluginName << "failed:" << error.what();
        } catch (...) {
            // A thrown object that is not a std::exception carries no known text, so only the
            // plugin name can be logged.
            qCWarning(lcHost).noquote() << "registering" << registration.pluginName << "failed";
        }
    }
    return registered;
}

// Callers may ignore the result, as startHost() does: failures have been logged by then.
QStringList registerNativeServices()
{
    return registerNativeServices(PluginRegistry::instance(), nativeServiceRegistrations());
}
