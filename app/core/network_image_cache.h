#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

namespace platform {
class HttpSession;
}

namespace corvantile {

// Network pictures: a disk cache (the platform's image cache service, when registered) behind a memory cache,
// so a picture is downloaded once per address. The memory cache keeps the most recently used decoded pictures up
// to kMemoryKilobytes; the rest come back from the disk cache. Image requests carry no bearer token. A picture
// larger than kMaxPictureBytes, or one that takes longer than kLoadLimit to arrive, fails like an unreadable one.
class NetworkImageCache final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkImageCache)

public:
    static constexpr qint64 kMemoryKilobytes = qint64(32) * 1024;
    static constexpr qint64 kMaxPictureBytes = qint64(5) * 1024 * 1024;
    static constexpr std::chrono::milliseconds kLoadLimit {60'000};

    static NetworkImageCache &instance();

    // The picture at the address; throws std::runtime_error when it cannot be fetched or is no image.
    [[nodiscard]] QCoro::Task<QImage> load(QString url);
    [[nodiscard]] bool isInMemory(const QString &url) const { return _memory.contains(url); }
    [[nodiscard]] bool isOnDisk(const QString &url) const;
    // Forgets the address in both caches, so the next load downloads it again.
    void evict(const QString &url);
    // Drops the memory cache and the network layer (tests: after the image cache service changed).
    void reset();
    [[nodiscard]] int downloadCount() const { return _downloads; }

private:
    NetworkImageCache();
    ~NetworkImageCache() override;
    [[nodiscard]] platform::HttpSession *_network();

    std::unique_ptr<platform::HttpSession> _session;
    QCache<QString, QImage> _memory {kMemoryKilobytes};
    int _downloads = 0;
};

} // namespace corvantile
