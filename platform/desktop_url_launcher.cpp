/*
 * Returns false for an invalid URL without asking the desktop.
 */
#include "platform/desktop_url_launcher.h"

#include <QDesktopServices>

namespace platform {

bool DesktopUrlLauncher::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace platform
