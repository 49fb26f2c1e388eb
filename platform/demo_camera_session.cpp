#include "platform/demo_camera_session.h"

namespace platform {

namespace {

// The drawn face blinks now and then: the first picture stays up for this many steps of each round.
constexpr qsizetype kOpenSteps = 8;

} // namespace

DemoCameraSession::DemoCameraSession(QList<QImage> frames)
    : _frames(std::move(frames))
{
    _timer.setInterval(frameInterval);
    connect(&_timer, &QTimer::timeout, this, &DemoCameraSession::_showNext);
    _timer.start();
    // The first frame comes once whoever opened the session listens.
    QTimer::singleShot(0, this, &DemoCameraSession::_showNext);
}

QCoro::Task<QImage> DemoCameraSession::captureStill()
{
    co_return _frames.at(0);
}

void DemoCameraSession::_showNext()
{
    const qsizetype round = kOpenSteps + _frames.size() - 1;
    _shown = (_shown + 1) % round;
    Q_EMIT previewFrame(_frames.at(std::max<qsizetype>(0, _shown - kOpenSteps + 1)));
}

} // namespace platform

#include "moc_demo_camera_session.cpp"
