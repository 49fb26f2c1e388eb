#include "core/network_image_cache.h"

#include "core/reply_ended.h"
#include "platform/image_cache_service.h"
#include "platform/plugin_registry.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace corvantile {

NetworkImageCache &NetworkImageCache::instance()
{
    static NetworkImageCache cache;
    return cache;
}

QNetworkAccessManager &NetworkImageCache::_network()
{
    if (!_manager) {
        _manager = new QNetworkAccessManager(this);
        if (auto service = platform::PluginRegistry::instance().find<platform::ImageCacheService>())
            _manager->setCache(service->createCache(_manager));
    }
    return *_manager;
}

QCoro::Task<QImage> NetworkImageCache::load(QString url)
{
    if (const QImage *hit = _memory.object(url))
        co_return *hit;
    const QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty())
        throw std::runtime_error("not an image address");
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(25'000);
    QNetworkReply *reply = _network().get(request);
    if (!(co_await replyEnded(*reply)).toBool())
        throw std::runtime_error("image request dropped");
    reply->deleteLater();
    if (!reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool())
        ++_downloads;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        throw std::runtime_error("image request failed");
    QImage image;
    if (!image.loadFromData(reply->readAll()))
        throw std::runtime_error("not an image");
    _memory.insert(url, new QImage(image), std::max<qint64>(1, image.sizeInBytes() / 1024));
    co_return image;
}

bool NetworkImageCache::isOnDisk(const QString &url) const
{
    if (!_manager || !_manager->cache())
        return false;
    return _manager->cache()->metaData(QUrl(url)).isValid();
}

void NetworkImageCache::evict(const QString &url)
{
    _memory.remove(url);
    if (_manager && _manager->cache())
        _manager->cache()->remove(QUrl(url));
}

void NetworkImageCache::reset()
{
    _memory.clear();
    delete _manager;
    _manager = nullptr;
    _downloads = 0;
}

} // namespace corvantile
