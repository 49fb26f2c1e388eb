#pragma once

#include "platform/image_cache_service.h"

namespace platform {

// Network images cached in a folder that only the user may read.
class DiskImageCache final : public ImageCacheService
{
public:
    static constexpr qint64 defaultMaximumBytes = 200LL * 1024 * 1024;

    explicit DiskImageCache(QString directory, qint64 maximumBytes = defaultMaximumBytes);

    // The user's cache folder.
    [[nodiscard]] static QString defaultDirectory();

    [[nodiscard]] QString directory() const override { return _directory; }
    [[nodiscard]] qint64 maximumBytes() const override { return _maximumBytes; }

private:
    QString _directory;
    qint64 _maximumBytes = defaultMaximumBytes;
};

} // namespace platform
