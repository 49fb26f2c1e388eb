// Pans the tile map at zoom 16 across central Baghdad with a branch circle and a marker on it, over tiles it already
// holds: a first pass along the path fetches every tile from a local tile server (through the map's own network
// access and disk cache), the measured pass drags the same path again, one mouse move and one painted frame at a
// time. Goal: frames under 16 ms (the 95th percentile; the median and the worst are shown beside it).
#include "client_looks_application.h"
#include "figures.h"
#include "timing.h"

#include "platform/tile_map_view.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFrames = 240;
constexpr QPointF kStep {3.5, 1.5};
const platform::LatLng kBaghdad {33.3152, 44.3661};

// A busy tile, so that decoding and drawing it are not trivially cheap.
QByteArray tilePng()
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(0xE8, 0xE4, 0xD8));
    QPainter painter(&tile);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 6));
    for (int offset = -256; offset < 512; offset += 48)
        painter.drawLine(offset, 0, offset + 256, 256);
    painter.setPen(QPen(QColor(0xA0, 0xC8, 0xF0), 3));
    for (int offset = 0; offset < 256; offset += 64)
        painter.drawLine(0, offset, 256, offset + 20);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return bytes;
}

void send(platform::TileMapView &map, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(
        type, at, map.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&map, &event);
}

bool holdsEveryWantedTile(const platform::TileMapView &map)
{
    const QList<platform::TileMapView::Tile> wanted = map.wantedTiles();
    return std::all_of(wanted.cbegin(), wanted.cend(),
        [&map](const platform::TileMapView::Tile &tile) { return map.hasTile(tile.z, tile.x, tile.y); });
}

// Drags along the path; with wait, lets every tile come in at each step. Returns each frame's milliseconds.
std::vector<double> drag(platform::TileMapView &map, bool wait)
{
    map.moveCamera(kBaghdad, 16);
    QPointF at(640, 360);
    send(map, QEvent::MouseButtonPress, at);
    // Past the tap slop, so that every measured move pans.
    at -= QPointF(8, 0);
    send(map, QEvent::MouseMove, at);
    std::vector<double> frames;
    QElapsedTimer timer;
    for (int frame = 0; frame < kFrames; ++frame) {
        at -= kStep;
        timer.start();
        send(map, QEvent::MouseMove, at);
        map.repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        QElapsedTimer waited;
        waited.start();
        while (wait && !holdsEveryWantedTile(map) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    send(map, QEvent::MouseButtonRelease, at);
    return frames;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);
    const QByteArray png = tilePng();
    std::atomic<int> served = 0;
    httplib::Server tiles;
    tiles.Get(R"(/tiles/(\d+)/(\d+)/(\d+)\.png)", [&](const httplib::Request &, httplib::Response &answer) {
        answer.set_header("Cache-Control", "max-age=86400");
        answer.set_content(png.constData(), std::size_t(png.size()), "image/png");
        ++served;
    });
    const int port = tiles.bind_to_any_port("127.0.0.1");
    std::thread serving([&tiles] { tiles.listen_after_bind(); });

    QTemporaryDir cache;
    platform::TileMapView map(u"http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png"_s.arg(port));
    map.setCacheDirectory(cache.path());
    map.resize(1280, 720);
    map.setCircles({{kBaghdad, 150, QColor(0x19, 0x76, 0xD2, 0x40), QColor(0x19, 0x76, 0xD2), 2}});
    QPixmap pin(28, 28);
    pin.fill(QColor(0xD3, 0x2F, 0x2F));
    map.setMarkers({{kBaghdad, pin}});
    map.show();
    QCoreApplication::processEvents();

    (void)drag(map, true);
    const int fetched = served.load();
    std::vector<double> frames = drag(map, false);
    const int fetchedWhileMeasured = served.load() - fetched;

    tiles.stop();
    serving.join();
    std::sort(frames.begin(), frames.end());
    const double p95 = frames[std::size_t(double(frames.size() - 1) * 0.95)];
    std::printf("tile map pan at zoom 16, %d frames of %.1f x %.1f px over %d tiles fetched once (%d during the "
                "measured pass)\n",
        kFrames, kStep.x(), kStep.y(), fetched, fetchedWhileMeasured);
    std::printf("frame median %.2f ms, worst %.2f ms\n", bench::median(frames), frames.back());
    bench::reportMs("tile map pan frame at zoom 16, 95th percentile", p95, 16);
    bench::reportMs("tile map pan frame at zoom 16, median", bench::median(frames), std::nullopt);
    return fetchedWhileMeasured == 0 ? 0 : 1;
}
