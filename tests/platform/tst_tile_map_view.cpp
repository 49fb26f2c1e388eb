/*
 * Tests the WebMercator arithmetic and the TileMapView built on it: which tiles are fetched,
 * cached and drawn, and how pointer input moves or reads the map. Most view tests follow one path:
 * a scripted peer is given its answer, makeView builds a view on it, the camera is set, and show()
 * starts the fetching. Tests that look at pixels grab the widget, and tell tiles from background
 * by two fixed colours. Fetches end in the event loop, so the tests wait for request and in-flight
 * counts to settle before checking tiles.
 */
#include "platform/tile_map_view.h"
#include "platform/web_mercator.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Lets QSignalSpy store the argument of tapped() and the test take it back out of a QVariant.
Q_DECLARE_METATYPE(platform::LatLng)

namespace {

// The colour of served tiles and the background where a tile is missing. They differ clearly, so
// one pixel tells whether a tile was drawn.
const QColor kTileColour(0xCC, 0x33, 0x33);
const QColor kMissing(0xE0, 0xE0, 0xE0);

// PNG is lossless, so a drawn tile can be compared with its colour exactly.
QByteArray pngOf(const QColor &colour)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The max-age of one day lets a cache reuse the tile without asking the peer again. Any status but
// 200 gets a body that does not decode as an image.
testsupport::ScriptedHttpPeer::Answer tileAnswer(int status = 200)
{
    testsupport::ScriptedHttpPeer::Answer answer;
    answer.status = status;
    answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}};
    answer.body = status == 200 ? pngOf(kTileColour) : QByteArray("{}");
    return answer;
}

// A set, because parallel fetches may arrive in any order. It also hides repeats, so a test that
// cares about them must check the number of requests too.
QSet<QByteArray> targetsOf(const QList<testsupport::ScriptedHttpPeer::Request> &requests)
{
    QSet<QByteArray> targets;
    for (const auto &request : requests)
        targets.insert(request.target);
    return targets;
}

// The centre of the view sits on the top-left corner of tile (x, y) at zoom z.
platform::LatLng cornerOf(int z, int x, int y)
{
    // World pixels at a zoom are tile numbers times 256: tile (600, 400) starts at pixel (153600,
    // 102400).
    return platform::WebMercator::toLatLng(QPointF(x * 256.0, y * 256.0), z);
}

} // namespace

Q_DECLARE_METATYPE(testsupport::ScriptedHttpPeer::Answer)

class TileMapViewTest final : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this run and deleted with the test object.
    QTemporaryDir _cache;

    std::unique_ptr<platform::TileMapView> makeView(const QString &base, QSize size = {512, 512})
    {
        auto view = std::make_unique<platform::TileMapView>(base + u"/tiles/{z}/{x}/{y}.png"_s);
        // A random folder for each view, so that tiles stored by one test do not answer the
        // requests of another.
        view->setCacheDirectory(_cache.filePath(QString::number(QRandomGenerator::global()->generate())));
        view->setUserAgent("flutter_map (com.corvantile_app)");
        view->resize(size);
        return view;
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<platform::LatLng>(); }

    void mercatorTable_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("pixel");
        // The world is a square of 256 * 2^zoom pixels with its origin in the north-west. At zoom
        // 2 it is 1024 wide, so longitude 90 lies at (90 + 180) / 360 * 1024 = 768.
        QTest::newRow("null island at zoom 0 is the middle") << 0.0 << 0.0 << 0.0 << QPointF(128, 128);
        QTest::newRow("north-west corner") << platform::WebMercator::kMaxLatitude << -180.0 << 1.0 << QPointF(0, 0);
        QTest::newRow("south-east corner") << -platform::WebMercator::kMaxLatitude << 180.0 << 1.0 << QPointF(512, 512);
        QTest::newRow("east on the equator at zoom 2") << 0.0 << 90.0 << 2.0 << QPointF(768, 512);
    }

    void mercatorTable()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        QFETCH(QPointF, pixel);
        const QPointF actual = platform::WebMercator::toPixel({latitude, longitude}, zoom);
        QVERIFY2(QLineF(actual, pixel).length() < 1e-6, qPrintable(u"%1,%2"_s.arg(actual.x()).arg(actual.y())));
        const platform::LatLng back = platform::WebMercator::toLatLng(actual, zoom);
        // An absolute bound also works at latitude 0, where the relative comparison of QCOMPARE
        // would reject the smallest rounding error.
        QVERIFY(std::abs(back.latitude - latitude) < 1e-9);
        QVERIFY(std::abs(back.longitude - longitude) < 1e-9);
    }

    void tileAndRoundTripOfBaghdad()
    {
        const platform::LatLng baghdad {33.3152, 44.3661};
        // The column is the whole part of (44.3661 + 180) / 360 * 65536 = 40844.6.
        QCOMPARE(platform::WebMercator::tileOf(baghdad, 16), QPoint(40844, 26329));
        // Fractional zooms count too: the projection must not round 15.5 to a whole level.
        for (double zoom : {3.0, 15.5, 19.0}) {
            const auto back = platform::WebMercator::toLatLng(platform::WebMercator::toPixel(baghdad, zoom), zoom);
            QVERIFY(std::abs(back.latitude - baghdad.latitude) < 1e-9);
            QVERIFY(std::abs(back.longitude - baghdad.longitude) < 1e-9);
        }
    }

    void metresPerPixel_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("pixelsFor100m");
        // A pixel covers 156543.03 * cos(latitude) / 2^zoom metres. At latitude 60 and zoom 16
        // that is 156543.03 * 0.5 / 65536 = 1.194, so 100 m take 83.7 pixels.
        QTest::newRow("equator, zoom 0") << 0.0 << 0.0 << 156543.03392804097 << 100 / 156543.03392804097;
        QTest::newRow("Baghdad, zoom 16") << 33.3152 << 16.0 << 1.9961092 << 50.0974587;
        QTest::newRow("latitude 60, zoom 16: half the equator's") << 60.0 << 16.0 << 1.1943285 << 83.7290531;
    }

    void metresPerPixel()
    {
        QFETCH(double, latitude);
        QFETCH(double, zoom);
        QFETCH(double, metres);
        QFETCH(double, pixelsFor100m);
        QVERIFY(std::abs(platform::WebMercator::metresPerPixel(latitude, zoom) - metres) < 1e-6);
        QVERIFY(std::abs(platform::WebMercator::pixelsForMetres(100, latitude, zoom) - pixelsFor100m) < 1e-6);
    }

    void requestsTheTilesInViewAndAMarginOnly()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer());
        auto view = makeView(peer.baseUrl());
        view->setMaxParallelFetches(4);
        // Placed before show(), so the first requests are already for this spot.
        view->moveCamera(cornerOf(10, 600, 400), 10);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // 256 pixels each side of the centre plus the 64-pixel margin: two columns and rows either side.
        QSet<QByteArray> expected;
        for (int x = 598; x <= 601; ++x) {
            for (int y = 398; y <= 401; ++y)
                expected.insert(u"/tiles/10/%1/%2.png"_s.arg(x).arg(y).toUtf8());
        }
        QTRY_COMPARE(targetsOf(peer.requests()), expected);
        // The set above drops repeats; this count shows that no tile was asked for twice.
        QCOMPARE(peer.requests().size(), 16);
        QTRY_COMPARE(view->fetchesInFlight(), 0);
        for (const auto &request : peer.requests()) {
            QCOMPARE(request.header("User-Agent"), QByteArray("flutter_map (com.corvantile_app)"));
            QVERIFY(!request.hasHeader("Authorization"));
        }
        QVERIFY(view->hasTile(10, 599, 399));
    }

    void fetchesAFewAtATimeAndAbortsTilesThatLeftTheView()
    {
        testsupport::ScriptedHttpPeer peer;
        auto answer = tileAnswer();
        // The peer never answers, so a slot becomes free only when the view gives up a fetch.
        answer.silent = true;
        peer.setAnswer(answer);
        auto view = makeView(peer.baseUrl());
        view->setMaxParallelFetches(3);
        view->moveCamera(cornerOf(10, 600, 400), 10);
        view->show();
        QTRY_COMPARE(peer.requests().size(), 3);
        // Gives a fourth request the time to show up, if the limit did not hold.
        QTest::qWait(100);
        QCOMPARE(peer.requests().size(), 3); // never more than three open
        QCOMPARE(view->fetchesInFlight(), 3);
        const QSet<QByteArray> first = targetsOf(peer.requests());
        for (const QByteArray &target : first)
            QVERIFY2(target.startsWith("/tiles/10/59") || target.startsWith("/tiles/10/60"), target.constData());

        view->moveCamera(cornerOf(10, 100, 100), 10);
        // The old fetches are dropped, which frees the slots for the new place.
        QTRY_COMPARE(peer.requests().size(), 6);
        QCOMPARE(view->fetchesInFlight(), 3);
        // The first three requests belong to the old place. The new ones must be for columns 98 to
        // 101, hence the two prefixes.
        const auto requests = peer.requests();
        for (qsizetype i = 3; i < 6; ++i)
            QVERIFY2(
                requests.at(i).target.startsWith("/tiles/10/9") || requests.at(i).target.startsWith("/tiles/10/10"),
                requests.at(i).target.constData());
    }

    void missingTileShowsTheBackground_data()
    {
        QTest::addColumn<testsupport::ScriptedHttpPeer::Answer>("missing");
        QTest::newRow("a tile answered 404") << tileAnswer(404);
        // A whole tile, then more than a tile may weigh: read no further than the cap.
        testsupport::ScriptedHttpPeer::Answer heavy = tileAnswer();
        // The body starts with a whole PNG, which a decoder could read despite the zeros after it.
        // So only the size cap can make this tile missing.
        heavy.body.append(QByteArray(platform::TileMapView::kMaxTileBytes, '\0'));
        // A chunked answer announces no length, so the excess shows only while reading.
        heavy.chunked = true;
        QTest::newRow("a tile over the size cap") << heavy;
    }
    void missingTileShowsTheBackground()
    {
        QFETCH(testsupport::ScriptedHttpPeer::Answer, missing);
        testsupport::ScriptedHttpPeer peer;
        // Captured by reference: `missing` is declared before the peer and outlives it.
        peer.setResponder([&missing](const testsupport::ScriptedHttpPeer::Request &request) {
            return request.target == "/tiles/10/600/400.png" ? missing : tileAnswer();
        });
        auto view = makeView(peer.baseUrl());
        view->moveCamera(cornerOf(10, 600, 400), 10);
        view->show();
        QTRY_COMPARE(peer.requests().size(), 16);
        QTRY_COMPARE(view->fetchesInFlight(), 0);
        QVERIFY(!view->hasTile(10, 600, 400));
        const QImage shot = view->grab().toImage();
        // The centre (256, 256) is the corner where four tiles meet. The probes 100 pixels away
        // from it fall into tiles 600/400, 599/399 and 599/400, and only the first may be grey.
        QCOMPARE(shot.pixelColor(256 + 100, 256 + 100), kMissing); // tile 600/400 is below right of the centre
        QCOMPARE(shot.pixelColor(256 - 100, 256 - 100), kTileColour);
        QCOMPARE(shot.pixelColor(256 - 100, 256 + 100), kTileColour);
    }

    void tilesComeBackFromTheDiskCache()
    {
        const QString folder = _cache.filePath(u"shared"_s);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer());
        {
            // Half the view plus the margin is 50 + 64 = 114 pixels, less than a tile, so two
            // columns and two rows make four requests.
            auto view = makeView(peer.baseUrl(), {100, 100});
            view->setCacheDirectory(folder);
            view->moveCamera(cornerOf(12, 1000, 1000), 12);
            view->show();
            QTRY_COMPARE(peer.requests().size(), 4);
            QTRY_COMPARE(view->fetchesInFlight(), 0);
        }
        // Decoded tiles outlive the view that loaded them. Without this call the second view could
        // find them in memory and the disk cache would go untested.
        platform::TileMapView::dropDecodedTiles();
        // From here on the peer has no tiles to give, so those of the second view can come only
        // from the folder. The same peer keeps the tile addresses equal.
        peer.setAnswer(tileAnswer(500));
        auto view = makeView(peer.baseUrl(), {100, 100});
        view->setCacheDirectory(folder);
        view->moveCamera(cornerOf(12, 1000, 1000), 12);
        view->show();
        QTRY_VERIFY(view->hasTile(12, 999, 999));
        QTRY_COMPARE(view->fetchesInFlight(), 0);
        QVERIFY(view->hasTile(12, 1000, 1000));
        QCOMPARE(peer.requests().size(), 4);
    }

    void circleRadiusFollowsLatitudeOnScreen_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("pixels");
        QTest::newRow("Baghdad") << 33.3152 << 50.0974587;
        QTest::newRow("latitude 60") << 60.0 << 83.7290531;
    }

    void circleRadiusFollowsLatitudeOnScreen()
    {
        QFETCH(double, latitude);
        QFETCH(double, pixels);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer(404));
        auto view = makeView(peer.baseUrl(), {300, 300});
        const platform::LatLng centre {latitude, 10};
        view->moveCamera(centre, 16);
        const QColor fill(0, 0, 255);
        view->setCircles({{centre, 100, fill, fill, 0}});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QImage shot = view->grab().toImage();
        // The probes lie two pixels inside and outside the edge, to the right of the centre at
        // 150. For 50.1 pixels they are at x = 198 and x = 202.
        QCOMPARE(shot.pixelColor(150 + static_cast<int>(pixels) - 2, 150), fill);
        QCOMPARE(shot.pixelColor(150 + static_cast<int>(pixels) + 2, 150), kMissing);
    }

    void tapGivesTheCoordinateUnderThePointer_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::newRow("north up") << 0.0;
        QTest::newRow("turned 90 degrees") << 90.0;
    }

    void tapGivesTheCoordinateUnderThePointer()
    {
        QFETCH(double, rotation);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer(404));
        auto view = makeView(peer.baseUrl(), {400, 400});
        const platform::LatLng centre {33.3152, 44.3661};
        view->moveCamera(centre, 16);
        view->setRotation(rotation);
        // Both spies are connected before show(), so a signal sent while the view appears is not
        // missed.
        QSignalSpy ready(view.get(), &platform::TileMapView::ready);
        QSignalSpy taps(view.get(), &platform::TileMapView::tapped);
        view->show();
        QTRY_COMPARE(ready.size(), 1);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(taps.size(), 1);
        const auto tapped = taps.at(0).at(0).value<platform::LatLng>();
        // 100 pixels right of the centre on screen: east when north is up, south when the map turned a quarter.
        const QPointF world
            = platform::WebMercator::toPixel(centre, 16) + (rotation == 0 ? QPointF(100, 0) : QPointF(0, -100));
        // World y grows from north to south, so the (0, -100) used for the turned map is a point
        // north of the centre.
        const platform::LatLng expected = platform::WebMercator::toLatLng(world, 16);
        QVERIFY(std::abs(tapped.latitude - expected.latitude) < 1e-9);
        QVERIFY(std::abs(tapped.longitude - expected.longitude) < 1e-9);
        // positionOf has to undo the conversion of the tap, rotation included.
        QVERIFY(QLineF(view->positionOf(tapped), QPointF(300, 200)).length() < 1e-6);
    }

    void gesturesAreChosenPerUse()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer(404));
        auto view = makeView(peer.baseUrl(), {400, 400});
        const platform::LatLng centre {33.3152, 44.3661};
        view->moveCamera(centre, 16);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        // A drag moves the map with the pointer and is no tap.
        QSignalSpy taps(view.get(), &platform::TileMapView::tapped);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseMove(view.get(), QPoint(230, 200), 300);
        QTest::mouseMove(view.get(), QPoint(260, 200), 300);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(260, 200), 300);
        QCOMPARE(taps.size(), 0);
        // The pointer went 60 pixels to the right, so the old centre moved from x = 200 to 260.
        QVERIFY(QLineF(view->positionOf(centre), QPointF(260, 200)).length() < 1e-6);
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(view->zoom(), 17.0);

        // The preview takes none.
        view->setGestures({});
        // Sets the place and zoom again after the drag and the double click, so the checks below
        // start from known values.
        view->moveCamera(centre, 16);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseMove(view.get(), QPoint(260, 260));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(260, 260));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
        // An angle of 120 is one notch of a common wheel. The event is built by hand because its
        // accepted flag is read afterwards.
        QWheelEvent wheel(QPointF(200, 200), view->mapToGlobal(QPointF(200, 200)), {}, {0, 120}, Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.get(), &wheel);
        QCOMPARE(view->zoom(), 16.0);
        QVERIFY(QLineF(view->positionOf(centre), QPointF(200, 200)).length() < 1e-6);
        // The spy has counted since before the drag, so this covers the first double click as
        // well.
        QCOMPARE(taps.size(), 0);
        QVERIFY(!wheel.isAccepted()); // a scroll over the preview scrolls its page
    }

    void zoomIsHeldToItsLimits()
    {
        // This view is never shown, and the test only reads its zoom and the address it builds.
        platform::TileMapView view(u"http://127.0.0.1:9/{z}/{x}/{y}"_s);
        view.moveCamera({0, 0}, 25);
        QCOMPARE(view.zoom(), 19.0);
        view.moveCamera({0, 0}, 1);
        QCOMPARE(view.zoom(), 3.0);
        // Zoom 3 has 8 columns, numbered 0 to 7, so column -1 is column 7 on the other side of the
        // world.
        QCOMPARE(view.tileUrl(3, -1, 2).toString(), u"http://127.0.0.1:9/3/7/2"_s); // columns wrap round
    }

    void screenshotOverTheStandInTiles()
    {
        testsupport::DevServerFixture server(false);
        auto view = makeView(server.baseUrl(), {480, 320});
        const platform::LatLng baghdad {33.3152, 44.3661};
        view->moveCamera(baghdad, 16);
        const QColor primary(0x1D, 0x4E, 0xD8);
        QColor fill = primary;
        fill.setAlphaF(0.22F);
        view->setCircles({{baghdad, 150, fill, primary, 2}});
        QPixmap pin(24, 24);
        pin.fill(Qt::transparent);
        {
            // The painter must end before the pixmap is copied into the marker, hence the inner
            // block.
            QPainter painter(&pin);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(0xDC, 0x26, 0x26));
            painter.setPen(Qt::white);
            painter.drawEllipse(2, 2, 20, 20);
        }
        view->setMarkers({{baghdad, pin}});
        view->show();
        // The tile under the centre, as computed in tileAndRoundTripOfBaghdad. With nothing left
        // in flight after it, the picture no longer changes.
        QTRY_VERIFY(view->hasTile(16, 40844, 26329));
        QTRY_COMPARE(view->fetchesInFlight(), 0);
        const QImage shot = view->grab().toImage();
        QVERIFY(shot.save(testsupport::artifactsDir() + u"/platform_tile_map.png"_s));
        QCOMPARE(shot.pixelColor(240, 160), QColor(0xDC, 0x26, 0x26)); // the marker on the centre
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TileMapViewTest)
#include "tst_tile_map_view.moc"
