#pragma once

#include <QUrl>

namespace platform {

// Hands a link (web, click-to-chat, telephone) to the system.
class UrlLauncherService
{
public:
    static constexpr const char *serviceName = "URL launcher";

    virtual ~UrlLauncherService() = default;

    // False when the system has nothing that opens the link.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace platform
