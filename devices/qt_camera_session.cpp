/*
 * Runs one camera, forwarding its frames as preview signals and taking stills on request. Starting
 * and capturing both turn Qt's signals into one awaitable result through a local Outcome: success,
 * error or time-out, whichever comes first, and failures leave as CameraError. The camera has to
 * be started before a still can be taken, as captureStill refuses one that is not ready.
 */
#include "devices/qt_camera_session.h"

#include "platform/camera_error.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr auto startLimit = std::chrono::seconds(10);
constexpr auto captureLimit = std::chrono::seconds(10);

QSize targetSize(CameraResolution resolution)
{
    return resolution == CameraResolution::High ? QSize(1280, 720) : QSize(720, 480);
}

// The format closest to the wanted size, preferring larger over smaller.
QCameraFormat closestFormat(const QCameraDevice &device, QSize wanted)
{
    QCameraFormat best;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (const QCameraFormat &format : device.videoFormats()) {
        const QSize size = format.resolution();
        const qint64 difference = qAbs(qint64(size.width()) * size.height() - qint64(wanted.width()) * wanted.height());
        // A narrower format counts double. Against 1280x720 (921,600 pixels), 1920x1080 is off by
        // 1,152,000, while 640x480 is off by 614,400 and scores 1,228,800, so the larger one wins.
        // Equal scores keep the format listed first.
        const qint64 score = difference * (size.width() < wanted.width() ? 2 : 1);
        if (score < bestScore) {
            bestScore = score;
            best = format;
        }
    }
    // Null when the device lists no formats; the constructor then leaves the camera's own default.
    return best;
}

CameraError::Kind kindOf(QCamera::Error error, const QString &message)
{
    // Qt has no separate error code for a refusal, so it is told from the message text; a message
    // without the word permission counts as Failed.
    if (error == QCamera::CameraError && message.contains(u"permission"_s, Qt::CaseInsensitive))
        return CameraError::Kind::PermissionDenied;
    return CameraError::Kind::Failed;
}

// Ends a wait on the first of a set of signals.
class Outcome final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Outcome)

public:
    Outcome() = default;

    void finish(CameraError::Kind kind, const QString &message)
    {
        if (done)
            return;
        // The fields are set before the signal, since the waiting coroutine may resume inside the
        // emit. Later calls change nothing.
        done = true;
        failed = true;
        errorKind = kind;
        errorMessage = message;
        Q_EMIT finished();
    }

    void succeed(const QImage &picture = {})
    {
        if (done)
            return;
        done = true;
        image = picture;
        Q_EMIT finished();
    }

    bool done = false;
    bool failed = false;
    CameraError::Kind errorKind = CameraError::Kind::Failed;
    QString errorMessage;
    QImage image;

Q_SIGNALS:
    void finished();
};

} // namespace

QtCameraSession::QtCameraSession(const QCameraDevice &device, CameraResolution resolution)
    : _camera(new QCamera(device, this))
    , _session(new QMediaCaptureSession(this))
    , _imageCapture(new QImageCapture(this))
    , _sink(new QVideoSink(this))
{
    const QCameraFormat format = closestFormat(device, targetSize(resolution));
    if (!format.isNull())
        _camera->setCameraFormat(format);
    _imageCapture->setResolution(targetSize(resolution));
    _session->setCamera(_camera);
    _session->setImageCapture(_imageCapture);
    _session->setVideoSink(_sink);
    connect(_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        if (frame.isValid())
            Q_EMIT previewFrame(frame.toImage());
    });
    connect(_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString &message) {
        if (error != QCamera::NoError)
            Q_EMIT failed(message);
    });
}

QtCameraSession::~QtCameraSession()
{
    // Stops while the sink and the capture still exist; as children they are deleted later, in the
    // QObject base.
    _camera->stop();
}

QCoro::Task<> QtCameraSession::start()
{
    Outcome outcome;
    // The outcome is also the context object, so these connections end with it when the coroutine
    // leaves, and the lambdas never use a dead reference.
    connect(_camera, &QCamera::activeChanged, &outcome, [&outcome](bool active) {
        if (active)
            outcome.succeed();
    });
    connect(_camera, &QCamera::errorOccurred, &outcome, [&outcome](QCamera::Error error, const QString &message) {
        if (error != QCamera::NoError)
            outcome.finish(kindOf(error, message), message);
    });
    _camera->start();
    // Covers a camera that is already running, which sends no activeChanged.
    if (_camera->isActive())
        outcome.succeed();
    // An outcome reached during start() has already sent its signal; waiting for it then would
    // just cost the full ten seconds.
    if (!outcome.done && !co_await qCoro(&outcome, &Outcome::finished, startLimit))
        outcome.finish(CameraError::Kind::Failed, u"the camera did not start in time"_s);
    if (outcome.failed)
        throw CameraError(outcome.errorKind, outcome.errorMessage.toStdString());
}

QCoro::Task<QImage> QtCameraSession::captureStill()
{
    if (!_imageCapture->isReadyForCapture())
        throw CameraError(CameraError::Kind::Failed, "the camera is not ready to take a picture");
    Outcome outcome;
    // The id is known once capture() returns; until then -1 matches no picture.
    int wanted = -1;
    connect(_imageCapture, &QImageCapture::imageCaptured, &outcome, [&](int id, const QImage &picture) {
        if (id == wanted)
            outcome.succeed(picture);
    });
    connect(_imageCapture, &QImageCapture::errorOccurred, &outcome,
        [&](int id, QImageCapture::Error, const QString &message) {
            // Errors with id -1 belong to no particular capture, and they end this wait as well.
            if (id == wanted || id == -1)
                outcome.finish(CameraError::Kind::Failed, message);
        });
    wanted = _imageCapture->capture();
    if (wanted == -1)
        throw CameraError(CameraError::Kind::Failed, _imageCapture->errorString().toStdString());
    if (!outcome.done && !co_await qCoro(&outcome, &Outcome::finished, captureLimit))
        outcome.finish(CameraError::Kind::Failed, u"the camera took no picture in time"_s);
    if (outcome.failed)
        throw CameraError(outcome.errorKind, outcome.errorMessage.toStdString());
    if (outcome.image.isNull())
        throw CameraError(CameraError::Kind::Failed, "the camera gave an empty picture");
    co_return outcome.image;
}

} // namespace platform

#include "qt_camera_session.moc"

#include "moc_qt_camera_session.cpp"
