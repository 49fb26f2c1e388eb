#pragma once

#include <QString>

class QAbstractNetworkCache;
class QObject;

namespace platform {

// The disk cache behind network images: a picture is fetched once per address.
class ImageCacheService
{
public:
    static constexpr const char *serviceName = "image cache";

    virtual ~ImageCacheService() = default;

    [[nodiscard]] virtual QString directory() const = 0;
    // A cache for a QNetworkAccessManager, owned by the given parent.
    [[nodiscard]] virtual QAbstractNetworkCache *createCache(QObject *parent) const = 0;
};

} // namespace platform
