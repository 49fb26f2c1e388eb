/*
 * Runs a tile map view against a scripted HTTP peer at a device pixel ratio of two and checks
 * which zoom level it requests and draws. Each data row starts with its own peer and cache
 * directory, waits for the window, compares the wanted tiles and the recorded requests with the
 * expected level, and then samples a pixel of the painted map.
 */
#include "platform/tile_map_view.h"
#include "platform/web_mercator.h"
#include "support/scripted_http_peer.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kTileColour(0x33, 0x66, 0xCC);

testsupport::ScriptedHttpPeer::Answer tileAnswer()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(kTileColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    testsupport::ScriptedHttpPeer::Answer answer;
    answer.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}};
    answer.body = bytes;
    return answer;
}

} // namespace

// On a screen of two device pixels to one the map asks for the next zoom level's tiles and draws each at half its
// size, one tile pixel to one device pixel, as sharp as the text beside it.
class TileMapViewScale2Test final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tilesComeFromTheNextZoomLevel_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("tileZoom");
        QTest::newRow("a city zoom") << 10.0 << 11;
        QTest::newRow("between two levels: the nearer one's next") << 12.4 << 13;
        QTest::newRow("the last level stays the last") << 19.0 << 19;
    }
    void tilesComeFromTheNextZoomLevel()
    {
        QFETCH(double, zoom);
        QFETCH(int, tileZoom);
        QTemporaryDir cache;
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(tileAnswer());
        platform::TileMapView view(peer.baseUrl() + u"/tiles/{z}/{x}/{y}.png"_s);
        view.setCacheDirectory(cache.path());
        view.resize(300, 200);
        view.moveCamera(platform::LatLng {33.3152, 44.3661}, zoom);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        const QList<platform::TileMapView::Tile> wanted = view.wantedTiles();
        QVERIFY(!wanted.isEmpty());
        for (const platform::TileMapView::Tile &tile : wanted)
            QCOMPARE(tile.z, tileZoom);
        // Tiles arrive asynchronously, so the request list is read only once the first one is
        // there; before that it could be empty and the loop below would check nothing.
        QTRY_VERIFY(view.hasTile(wanted.first().z, wanted.first().x, wanted.first().y));
        for (const auto &request : peer.requests())
            QVERIFY2(request.target.startsWith(u"/tiles/%1/"_s.arg(tileZoom).toUtf8()), request.target.constData());
        // The grabbed image is in device pixels: 300 by 200 at ratio 2 gives 600 by 400, so (300,
        // 200) is the centre of the map.
        QTRY_COMPARE(view.grab().toImage().pixelColor(300, 200), kTileColour);
    }
};

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is constructed, so it has to be set
    // before that; set later, it would leave the ratio at the platform's own.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TileMapViewScale2Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tile_map_view_scale2.moc"
