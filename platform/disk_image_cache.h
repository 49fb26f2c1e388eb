#pragma once

#include "platform/image_cache_service.h"

namespace platform {

// Network images cached in a folder through QNetworkDiskCache.
class DiskImageCache final : public ImageCacheService
{
public:
    static constexpr qint64 defaultMaximumBytes = 200LL * 1024 * 1024;

    explicit DiskImageCache(QString directory, qint64 maximumBytes = defaultMaximumBytes);

    // The user's cache folder.
    [[nodiscard]] static QString defaultDirectory();

    [[nodiscard]] QString directory() const override { return _directory; }
    [[nodiscard]] QAbstractNetworkCache *createCache(QObject *parent) const override;

private:
    QString _directory;
    qint64 _maximumBytes = defaultMaximumBytes;
};

} // namespace platform
