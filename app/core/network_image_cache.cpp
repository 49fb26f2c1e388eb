/*
 * Loads pictures through two levels: decoded images in memory, then an HTTP session asked to
 * prefer its cache. The session is created on first need and keeps the cache settings found at
 * that moment until reset drops it.
 */
#include "core/network_image_cache.h"

#include "platform/image_cache_service.h"
#include "platform/network_kit.h"
#include "platform/plugin_registry.h"

#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace corvantile {

NetworkImageCache &NetworkImageCache::instance()
{
    static NetworkImageCache cache;
    return cache;
}

NetworkImageCache::NetworkImageCache() = default;

NetworkImageCache::~NetworkImageCache() = default;

// The session stays owned here, so the pointer is valid only until reset.
platform::HttpSession *NetworkImageCache::_network()
{
    if (!_session) {
        platform::HttpSession::Options options;
        if (auto service = platform::PluginRegistry::instance().find<platform::ImageCacheService>()) {
            options.cacheDirectory = service->directory();
            options.cacheBytes = service->maximumBytes();
        }
        _session = platform::makeHttpSession(options);
    }
    return _session.get();
}

QCoro::Task<QImage> NetworkImageCache::load(QString url)
{
    if (const QImage *hit = _memory.object(url))
        co_return *hit;
    const QUrl address(url);
    // A relative address such as "pictures/1.png" has no scheme and is refused before any request.
    if (!address.isValid() || address.scheme().isEmpty())
        throw std::runtime_error("not an image address");
    platform::HttpSession *network = _network();
    platform::HttpRequest request;
    request.url = address;
    request.cache = platform::HttpRequest::Cache::preferCache;
    request.limit = kLoadLimit;
    request.maxAnswerBytes = kMaxPictureBytes;
    const platform::HttpAnswer answer = co_await network->send(std::move(request));
    if (answer.failure == platform::HttpAnswer::Failure::cancelled)
        throw std::runtime_error("image request dropped");
    // Counted before the status check, so a failed answer from the network counts as well, but a
    // cancelled request does not.
    if (!answer.fromCache)
        ++_downloads;
    if (answer.failure != platform::HttpAnswer::Failure::none || answer.status < 200 || answer.status >= 300)
        throw std::runtime_error("image request failed");
    QImage image;
    if (!image.loadFromData(answer.body))
        throw std::runtime_error("not an image");
    // The cost is in kilobytes, at least 1 so that tiny pictures still count: 4,000,000 bytes cost
    // 3906. QCache owns the new copy and may delete it at once if it exceeds the limit, so the
    // local image is returned instead.
    _memory.insert(url, new QImage(image), std::max<qint64>(1, image.sizeInBytes() / 1024));
    co_return image;
}

bool NetworkImageCache::isOnDisk(const QString &url) const
{
    // False until a first load has created the session, whatever the disk holds.
    return _session && _session->isCached(QUrl(url));
}

void NetworkImageCache::evict(const QString &url)
{
    _memory.remove(url);
    if (_session)
        _session->removeCached(QUrl(url));
}

void NetworkImageCache::reset()
{
    _memory.clear();
    _session.reset();
    _downloads = 0;
}

} // namespace corvantile

#include "moc_network_image_cache.cpp"
