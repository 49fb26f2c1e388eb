#pragma once

#include <QString>

namespace platform {

// The disk cache behind network images: a picture is fetched once per address.
class ImageCacheService
{
public:
    static constexpr const char *serviceName = "image cache";

    virtual ~ImageCacheService() = default;

    // The folder an HTTP session caches into (HttpSession::Options::cacheDirectory).
    [[nodiscard]] virtual QString directory() const = 0;
    [[nodiscard]] virtual qint64 maximumBytes() const = 0;
};

} // namespace platform
