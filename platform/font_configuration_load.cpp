#include "platform/font_configuration_load.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace platform {

namespace {

std::future<void> &pendingLoad()
{
    static std::future<void> load;
    return load;
}

} // namespace

void startFontConfigurationLoad()
{
    if (pendingLoad().valid())
        return;
    try {
        pendingLoad() = std::async(std::launch::async, [] { (void)FcInit(); });
    } catch (const std::system_error &) {
        // Without a thread the first font reads it, as it would anyway.
    }
}

void finishFontConfigurationLoad()
{
    if (pendingLoad().valid())
        pendingLoad().get();
}

} // namespace platform
