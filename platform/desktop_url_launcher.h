#pragma once

#include "platform/url_launcher_service.h"

namespace platform {

// Opens links with the desktop's default handlers.
class DesktopUrlLauncher final : public UrlLauncherService
{
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace platform
