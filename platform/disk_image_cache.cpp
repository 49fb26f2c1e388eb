/*
 * Sets up the folder for cached images and its default place.
 */
#include "platform/disk_image_cache.h"

#include "platform/owner_only_folder.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace platform {

// Throws when the folder cannot be made, so no cache object exists without it; the caller must be
// ready for std::runtime_error.
DiskImageCache::DiskImageCache(QString directory, qint64 maximumBytes)
    : _directory(std::move(directory))
    , _maximumBytes(maximumBytes)
{
    // Cached images include identity documents.
    if (!makeOwnerOnlyFolder(_directory))
        throw std::runtime_error("cannot create the image cache folder " + _directory.toStdString());
}

QString DiskImageCache::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/images"_s;
}

} // namespace platform
