/*
 * Fills a plugin registry with test services for as long as one object lives, so it must be built
 * before the app code looks a service up, and the registry must outlive it.
 */
#include "support/fake_platform_services.h"

#include "platform/disk_image_cache.h"
#include "platform/plugin_registry.h"
#include "platform/unavailable_push_messaging.h"

#include <QDir>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace testsupport {

FakePlatformServices::FakePlatformServices()
    : FakePlatformServices(platform::PluginRegistry::instance())
{ }

FakePlatformServices::FakePlatformServices(platform::PluginRegistry &registry)
    : _registry(&registry)
    , _cacheDirectory(
          QDir::tempPath() + u"/corvantile-image-cache-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // One object is registered under both dialog interfaces, so a test steers picks and saves
    // through the same member.
    registry.put<platform::FilePickerService>(fileDialogs);
    registry.put<platform::SaveDialogService>(fileDialogs);
    registry.put<platform::LocationService>(location);
    registry.put<platform::CameraService>(camera);
    registry.put<platform::UrlLauncherService>(urlLauncher);
    registry.put<platform::PushMessagingService>(std::make_shared<platform::UnavailablePushMessaging>());
    registry.put<platform::ImageCacheService>(std::make_shared<platform::DiskImageCache>(_cacheDirectory));
}

FakePlatformServices::~FakePlatformServices()
{
    // The registry is emptied before the folder goes, so the image cache is not left registered
    // over a deleted folder.
    _registry->clear();
    QDir(_cacheDirectory).removeRecursively();
}

} // namespace testsupport
