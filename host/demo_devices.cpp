/*
 * Builds the replacement position and camera services for demos. The two functions that read the
 * environment only report what was asked for; the plugin registration chooses between these
 * services and the real ones. Positions are replayed from a log and camera frames are drawn from
 * SVG pictures, both taken from the program's resources.
 */
#include "demo_devices.h"

#include "platform/demo_camera_service.h"
#include "platform/device_library.h"
#include "platform/lazy_location_service.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDemoDevices, "corvantile.host.demo")

namespace demo_devices {

namespace {

constexpr QSize kFrameSize {1280, 720};

QImage drawnFrame(const QString &svgPath)
{
    QSvgRenderer renderer(svgPath);
    // The null image tells cameraService() to leave this picture out.
    if (!renderer.isValid())
        return {};
    QImage frame(kFrameSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so parts the drawing does not cover need a colour first.
    frame.fill(Qt::white);
    QPainter painter(&frame);
    renderer.render(&painter);
    return frame;
}

} // namespace

std::optional<Place> placeFromEnvironment()
{
    const QString value = qEnvironmentVariable(positionVariable).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // The comparison is case-sensitive: "Inside" ends in the warning below.
    if (value == u"inside"_s)
        return Place::insideBranch;
    if (value == u"outside"_s)
        return Place::outsideBranch;
    qCWarning(lcDemoDevices).noquote() << positionVariable << "is" << value
                                       << "but only inside or outside are known; the real position source stays";
    return std::nullopt;
}

bool cameraFromEnvironment()
{
    return qEnvironmentVariable(cameraVariable).trimmed() == u"1"_s;
}

QString positionLogPath(Place place)
{
    return place == Place::insideBranch ? u":/demo/position_inside_branch.nmea"_s
                                        : u":/demo/position_outside_branch.nmea"_s;
}

std::shared_ptr<platform::LocationService> locationService(Place place)
{
    // The lambda owns its copy of the path, since the service may call it after this function has
    // returned.
    return std::make_shared<platform::LazyLocationService>(
        [path = positionLogPath(place)](
            const platform::DeviceFactories &factories) { return factories.replayedLocation(path); });
}

std::shared_ptr<platform::CameraService> cameraService()
{
    QList<QImage> frames;
    for (const QString &path : {u":/demo/camera_face.svg"_s, u":/demo/camera_face_blink.svg"_s}) {
        // An unreadable picture is skipped, so the list may hold two frames, one or none, the open
        // face first.
        if (const QImage frame = drawnFrame(path); !frame.isNull())
            frames.append(frame);
    }
    return std::make_shared<platform::DemoCameraService>(std::move(frames));
}

} // namespace demo_devices
