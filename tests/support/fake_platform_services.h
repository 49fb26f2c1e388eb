#pragma once

#include "support/fake_camera_service.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_location_service.h"
#include "support/fake_url_launcher.h"

#include <memory>

namespace platform {
class PluginRegistry;
}

namespace testsupport {

// Registers a fake for every native service (the real push and image-cache ones, the latter in a
// temporary folder) and takes them out again when it goes.
class FakePlatformServices final
{
public:
    FakePlatformServices();
    explicit FakePlatformServices(platform::PluginRegistry &registry);
    ~FakePlatformServices();
    FakePlatformServices(const FakePlatformServices &) = delete;
    FakePlatformServices &operator=(const FakePlatformServices &) = delete;

    std::shared_ptr<FakeFileDialogs> fileDialogs = std::make_shared<FakeFileDialogs>();
    std::shared_ptr<FakeLocationService> location = std::make_shared<FakeLocationService>();
    std::shared_ptr<FakeCameraService> camera = std::make_shared<FakeCameraService>();
    std::shared_ptr<FakeUrlLauncher> urlLauncher = std::make_shared<FakeUrlLauncher>();

private:
    platform::PluginRegistry *_registry = nullptr;
    QString _cacheDirectory;
};

} // namespace testsupport
