#include "core/network_image_cache.h"

#include "support/await_task.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"

#include <QBuffer>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A 1024 x 1024 picture: 4 MiB once decoded, a few hundred bytes as PNG.
QByteArray largePng()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestNetworkImageCache final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        NetworkImageCache::instance().reset();
        _peer = std::make_unique<testsupport::ScriptedHttpPeer>();
        _peer->setResponder([png = largePng()](const testsupport::ScriptedHttpPeer::Request &) {
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=3600"}};
            answer.body = png;
            return answer;
        });
    }

    void cleanup()
    {
        NetworkImageCache::instance().reset();
        _peer.reset();
        _fakes.reset();
    }

    void decodedPicturesAreKeptWithinTheMemoryLimit()
    {
        auto &cache = NetworkImageCache::instance();
        const qint64 pictureKilobytes = 4 * 1024;
        const int count = int(NetworkImageCache::kMemoryKilobytes / pictureKilobytes) + 2;
        QStringList urls;
        for (int index = 0; index < count; ++index) {
            urls.append(_peer->baseUrl() + u"/photo/%1.png"_s.arg(index));
            const QImage image = testsupport::awaitTask(cache.load(urls.last()));
            QCOMPARE(image.size(), QSize(1024, 1024));
        }
        QCOMPARE(cache.downloadCount(), count);
        // The oldest left memory, the newest stayed, and the memory held no more than the limit.
        QVERIFY(!cache.isInMemory(urls.first()));
        QVERIFY(cache.isInMemory(urls.last()));
        qsizetype kept = 0;
        for (const QString &url : std::as_const(urls))
            kept += cache.isInMemory(url) ? 1 : 0;
        QVERIFY(kept * pictureKilobytes <= NetworkImageCache::kMemoryKilobytes);

        // A picture that left memory comes back from the disk cache, not the network.
        QVERIFY(cache.isOnDisk(urls.first()));
        const QImage again = testsupport::awaitTask(cache.load(urls.first()));
        QCOMPARE(again.size(), QSize(1024, 1024));
        QCOMPARE(cache.downloadCount(), count);
        QVERIFY(cache.isInMemory(urls.first()));
    }

private:
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::ScriptedHttpPeer> _peer;
};

QTEST_MAIN(TestNetworkImageCache)
#include "tst_network_image_cache.moc"
