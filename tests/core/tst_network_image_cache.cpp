/*
 * Tests the picture cache against a local scripted HTTP peer, following a picture from download to
 * memory and disk. One test loads more pictures than memory may hold and checks that a dropped one
 * returns without a new download; the other checks the size cap on both sides of its limit. The
 * cache is a single shared instance, so it is reset before and after each run, and its download
 * count can be compared with exact numbers.
 */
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
    // RGB32 takes four bytes a pixel, so 1024 * 1024 * 4 is 4194304 bytes. The memory test counts
    // on that size; change both together.
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(testsupport::ScriptedHttpPeer::Answer)

class TestNetworkImageCache final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        NetworkImageCache::instance().reset();
        _peer = std::make_unique<testsupport::ScriptedHttpPeer>();
        // The PNG is encoded once per run and captured by value, so requests reuse the same bytes
        // whatever their path.
        _peer->setResponder([png = largePng()](const testsupport::ScriptedHttpPeer::Request &) {
            testsupport::ScriptedHttpPeer::Answer answer;
            // The hour of freshness lets a stored answer be used again without asking the peer.
            answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=3600"}};
            answer.body = png;
            return answer;
        });
    }

    void cleanup()
    {
        // The shared cache outlives the test, so it is emptied while the peer and the fakes still
        // exist; they go in the reverse order of their creation.
        NetworkImageCache::instance().reset();
        _peer.reset();
        _fakes.reset();
    }

    void decodedPicturesAreKeptWithinTheMemoryLimit()
    {
        auto &cache = NetworkImageCache::instance();
        const qint64 pictureKilobytes = 4 * 1024;
        // Two more pictures than fit, so that the first must be dropped. A limit of 40960, for
        // example, would give 40960 / 4096 + 2 = 12.
        const int count = int(NetworkImageCache::kMemoryKilobytes / pictureKilobytes) + 2;
        QStringList urls;
        for (int index = 0; index < count; ++index) {
            // A distinct address per picture makes each load a separate download.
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
        // The count hasn't moved, which shows that the reload made no download; the picture is
        // then back in memory.
        QCOMPARE(cache.downloadCount(), count);
        QVERIFY(cache.isInMemory(urls.first()));
    }

    // A picture is read like an API answer: up to a few megabytes, the rest fails as an unreadable picture.
    void aPictureOverTheCapFailsLikeAnUnreadableOne_data()
    {
        QTest::addColumn<testsupport::ScriptedHttpPeer::Answer>("answer");
        QTest::addColumn<bool>("loads");
        // A whole PNG, then padding up to the size asked for: a decoder reads the picture and ignores the rest.
        const auto padded = [](qint64 size, bool chunked) {
            // Size must be at least the length of the PNG; the zero bytes then bring the body to
            // exactly that size.
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.headers = {{"Content-Type", "image/png"}};
            answer.body = largePng();
            answer.body.append(QByteArray(size - answer.body.size(), '\0'));
            answer.chunked = chunked;
            return answer;
        };
        // The cap is inclusive: a body of exactly kMaxPictureBytes loads, and the next row, one
        // byte longer, fails.
        QTest::newRow("a picture at the cap loads") << padded(NetworkImageCache::kMaxPictureBytes, false) << true;
        QTest::newRow("a declared size over the cap")
            << padded(NetworkImageCache::kMaxPictureBytes + 1, false) << false;
        // A chunked answer doesn't announce its length, so the excess of 65536 bytes only shows
        // while the body is arriving.
        QTest::newRow("chunks adding up to more than the cap")
            << padded(NetworkImageCache::kMaxPictureBytes + 64 * 1024, true) << false;
    }
    void aPictureOverTheCapFailsLikeAnUnreadableOne()
    {
        QFETCH(testsupport::ScriptedHttpPeer::Answer, answer);
        QFETCH(bool, loads);
        // Removes the responder set in init() so that the row's own answer is served.
        _peer->setResponder({});
        _peer->setAnswer(answer);
        const QString url = _peer->baseUrl() + u"/photo/big.png"_s;
        auto &cache = NetworkImageCache::instance();
        bool failed = false;
        try {
            QCOMPARE(testsupport::awaitTask(cache.load(url)).size(), QSize(1024, 1024));
        } catch (const std::runtime_error &) {
            failed = true;
        }
        QCOMPARE(failed, !loads);
        // A refused picture must leave nothing in memory.
        QCOMPARE(cache.isInMemory(url), loads);
    }

private:
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::ScriptedHttpPeer> _peer;
};

QTEST_MAIN(TestNetworkImageCache)
#include "tst_network_image_cache.moc"
