#pragma once

#include <QImage>
#include <QObject>

#include <qcoro/qcorotask.h>

namespace platform {

// An open camera: live preview frames and single still pictures. Closing it releases the camera.
class CameraSession : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CameraSession)

public:
    using QObject::QObject;
    ~CameraSession() override = default;

    // Throws CameraError.
    virtual QCoro::Task<QImage> captureStill() = 0;

Q_SIGNALS:
    void previewFrame(const QImage &frame);
    // The camera stopped working after it opened.
    void failed(const QString &message);
};

} // namespace platform
