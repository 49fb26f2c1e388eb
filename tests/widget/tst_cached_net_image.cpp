/*
 * Loads thumbnails and a preview from a scripted HTTP peer and checks their states, their error
 * widgets and how often the peer is asked. The picture cache is one instance for the whole
 * process, so it is emptied before and after each test to keep the request counts exact. Loading
 * goes through the event loop, which is why results are awaited while the starting state is read
 * at once.
 */
#include "core/network_image_cache.h"
#include "platform/navigator.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "widget/cached_net_image.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/window_fixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Makes a small valid PNG in memory, so the tests need no picture file.
QByteArray pngBytes()
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image writer needs a device open for writing; the buffer then fills the byte array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

CachedNetImage::Options withErrorElement()
{
    CachedNetImage::Options options;
    // The label is a child of the widget it is given, which owns it. Its object name is how the
    // tests tell that the error element was built.
    options.errorElement = [](QWidget *parent) {
        auto *broken = new QLabel(u"broken"_s, parent);
        broken->setObjectName(u"brokenImage"_s);
        return broken;
    };
    return options;
}

} // namespace

class TestCachedNetImage final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so every one starts with an empty cache and a peer
    // that has seen no requests.
    void init()
    {
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        NetworkImageCache::instance().reset();
        _peer = std::make_unique<testsupport::ScriptedHttpPeer>();
        // The path chooses the answer. "/ok" gives a picture that may be kept for an hour, "/text"
        // claims to be a PNG but carries words, and anything else is a 404.
        _peer->setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            testsupport::ScriptedHttpPeer::Answer answer;
            if (request.target.startsWith("/ok")) {
                answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=3600"}};
                answer.body = pngBytes();
            } else if (request.target.startsWith("/text")) {
                answer.headers = {{"Content-Type", "image/png"}};
                answer.body = "not a picture";
            } else {
                answer.status = 404;
            }
            return answer;
        });
    }
    // The cache is emptied first, while the peer and the fake services still exist.
    void cleanup()
    {
        NetworkImageCache::instance().reset();
        _peer.reset();
        _fakes.reset();
    }

    void failuresShowTheErrorElement_data()
    {
        // The two rows fail at different stages: the first in the HTTP status, the second when a
        // successful answer cannot be decoded.
        QTest::addColumn<QString>("path");
        QTest::newRow("error status") << u"/missing.png"_s;
        QTest::newRow("data that is no image") << u"/text.png"_s;
    }
    void failuresShowTheErrorElement()
    {
        QFETCH(QString, path);
        CachedNetImage image(_peer->baseUrl() + path, QSize(40, 40), withErrorElement());
        // The answer cannot have arrived yet, as the event loop has not run since the widget was
        // made.
        QCOMPARE(image.state(), CachedNetImage::State::Loading);
        QTRY_COMPARE(image.state(), CachedNetImage::State::Failed);
        QVERIFY(image.findChild<QLabel *>(u"brokenImage"_s));
    }

    void secondThumbnailComesFromTheCacheAndNoTokenIsSent()
    {
        const QString url = _peer->baseUrl() + u"/ok/a.png"_s;
        // The first thumbnail must be shown before the second is made. Started together, one
        // request would not prove that the cache was used.
        CachedNetImage first(url, QSize(40, 40), withErrorElement());
        QTRY_COMPARE(first.state(), CachedNetImage::State::Shown);
        CachedNetImage second(url, QSize(40, 40), withErrorElement());
        QTRY_COMPARE(second.state(), CachedNetImage::State::Shown);
        // One request for two thumbnails. The path is under "/ok", so a second download would have
        // succeeded too and only the count can tell.
        QCOMPARE(_peer->requests().size(), 1);
        QVERIFY(!_peer->lastRequest().hasHeader("Authorization"));
        QVERIFY(!second.findChild<QLabel *>(u"brokenImage"_s));

        // Dropped from both caches, the next thumbnail downloads again.
        NetworkImageCache::instance().evict(url);
        CachedNetImage third(url, QSize(40, 40), withErrorElement());
        QTRY_COMPARE(third.state(), CachedNetImage::State::Shown);
        // The first two thumbnails are still alive here, yet the third had to ask the peer again.
        QCOMPARE(_peer->requests().size(), 2);
    }

    void previewReturnsAtOnceAndSaysWhenThePictureFails()
    {
        testsupport::WindowFixture window(QSize(400, 700));
        // The call is not awaited: the dialog must be open on return, before the picture has
        // failed.
        showNetworkImagePreviewDialog(_peer->baseUrl() + u"/missing.png"_s);
        QVERIFY(window.navigator->isDialogOpen());
        QWidget *preview = window.navigator->topOverlayContent();
        // The picture sits in the viewer's scene, not among the dialog's children.
        auto *viewer = preview->findChild<QGraphicsView *>(u"previewViewer"_s);
        QVERIFY(viewer);
        QList<QGraphicsItem *> items = viewer->scene()->items();
        QCOMPARE(items.size(), 1);
        // The scene's single item is taken to be the proxy that holds the picture widget. A second
        // item would make this cast a guess, hence the count checked above it.
        QWidget *image = static_cast<QGraphicsProxyWidget *>(items.first())->widget();
        // The error text appears once the 404 has come back through the event loop.
        QTRY_VERIFY(image->findChild<QLabel *>(u"previewError"_s));
        QCOMPARE(image->findChild<QLabel *>(u"previewError"_s)->text(), u"تعذر عرض الصورة"_s);
        preview->findChild<QAbstractButton *>(u"previewClose"_s)->click();
        QTRY_VERIFY(!window.navigator->isDialogOpen());
    }

private:
    // Made in init and released in cleanup, so no test sees another's peer or fakes.
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::ScriptedHttpPeer> _peer;
};

QTEST_MAIN(TestCachedNetImage)
#include "tst_cached_net_image.moc"
