#pragma once

#include "platform/camera_session.h"

#include <QList>
#include <QTimer>

namespace platform {

// A session of DemoCameraService: a preview that steps through its pictures; a still is always the first one.
class DemoCameraSession final : public CameraSession
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DemoCameraSession)

public:
    static constexpr std::chrono::milliseconds frameInterval {400};

    explicit DemoCameraSession(QList<QImage> frames);
    ~DemoCameraSession() override = default;

    QCoro::Task<QImage> captureStill() override;

private:
    void _showNext();

    QList<QImage> _frames;
    qsizetype _shown = -1;
    QTimer _timer;
};

} // namespace platform
