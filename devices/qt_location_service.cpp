/*
 * Gives position readings by making a new Qt position source for each one, from the factory passed
 * in, and turning its answer into a PositionFix or a LocationError. A local owner object holds the
 * source and the reading, so both go when the call ends, whichever way. What outlives a reading is
 * the access flag: a refusal sets it, a good fix or a permission request clears it, and
 * permission() reports it.
 */
#include "devices/qt_location_service.h"

#include <QGeoPositionInfoSource>
#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace platform {

namespace {

// Turns the source's two answers (a position or an error) into one signal to await.
class PositionReading final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PositionReading)

public:
    explicit PositionReading(QGeoPositionInfoSource *source)
    {
        // Connected here, before currentPosition requests an update, so an answer given at once is
        // still recorded.
        connect(source, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo &position) { _finish(position, QGeoPositionInfoSource::NoError); });
        connect(source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error sourceError) { _finish({}, sourceError); });
    }

    [[nodiscard]] bool isDone() const { return _done; }
    // Some sources never answer a request; the reading then ends as a time-out.
    void giveUp() { _finish({}, QGeoPositionInfoSource::UpdateTimeoutError); }

    QGeoPositionInfo info;
    // Means something only once isDone() is true, since it starts as NoError.
    QGeoPositionInfoSource::Error error = QGeoPositionInfoSource::NoError;

Q_SIGNALS:
    void finished();

private:
    void _finish(const QGeoPositionInfo &position, QGeoPositionInfoSource::Error sourceError)
    {
        // The first answer wins, so a late position cannot overwrite an error or a time-out
        // already recorded.
        if (_done)
            return;
        _done = true;
        info = position;
        error = sourceError;
        Q_EMIT finished();
    }

    bool _done = false;
};

QGeoPositionInfoSource::PositioningMethods methodsFor(LocationAccuracy accuracy)
{
    // Low leaves satellites out; Balanced and High both allow all methods.
    switch (accuracy) {
    case LocationAccuracy::Low:
        return QGeoPositionInfoSource::NonSatellitePositioningMethods;
    case LocationAccuracy::Balanced:
    case LocationAccuracy::High:
        break;
    }
    return QGeoPositionInfoSource::AllPositioningMethods;
}

} // namespace

QtLocationService::QtLocationService(SourceFactory factory)
    : _factory(std::move(factory))
{ }

QtLocationService::SourceFactory QtLocationService::defaultSourceFactory()
{
    // Gives null where Qt finds no default source, so users of the factory check for it.
    return [](QObject *parent) { return QGeoPositionInfoSource::createDefaultSource(parent); };
}

QCoro::Task<AppPermissionStatus> QtLocationService::appPermissionStatus(AppPermission)
{
    // Granted without asking; a refusal shows up when a position is read.
    co_return AppPermissionStatus::Granted;
}

QCoro::Task<AppPermissionStatus> QtLocationService::requestAppPermission(AppPermission)
{
    co_return AppPermissionStatus::Granted;
}

QCoro::Task<bool> QtLocationService::requestService()
{
    co_return isServiceEnabled();
}

bool QtLocationService::isServiceEnabled() const
{
    // A trial source answers the question and is destroyed with the owner at the end of the call.
    // Having no source at all counts as off, like one that was refused access.
    QObject owner;
    const QGeoPositionInfoSource *source = _factory(&owner);
    return source && source->error() != QGeoPositionInfoSource::AccessError;
}

LocationPermission QtLocationService::permission() const
{
    // Reports the last finding: granted until a reading is refused.
    return _accessRefused ? LocationPermission::Denied : LocationPermission::Granted;
}

QCoro::Task<LocationPermission> QtLocationService::requestPermission()
{
    // No prompt exists here; the next reading finds out again.
    _accessRefused = false;
    co_return permission();
}

QCoro::Task<PositionFix> QtLocationService::currentPosition(PositionRequest request)
{
    auto owner = std::make_unique<QObject>();
    QGeoPositionInfoSource *source = _factory(owner.get());
    if (!source)
        throw LocationError(LocationError::Kind::ServiceDisabled, "no position source on this system");
    source->setPreferredPositioningMethods(methodsFor(request.accuracy));
    // Qt has no distance filter for a single reading; the interval is only a hint to the source.
    source->setUpdateInterval(int(request.interval.count()));

    auto *reading = new PositionReading(source);
    reading->setParent(owner.get());
    source->requestUpdate(int(request.timeout.count()));
    // A source may answer at once, before there is anyone to hear the signal.
    if (!reading->isDone()) {
        // The source gets one second beyond its own limit, so that its time-out error normally
        // arrives first: for a 10 s request the wait ends after 11 s.
        const auto answered
            = co_await qCoro(reading, &PositionReading::finished, request.timeout + std::chrono::seconds(1));
        if (!answered)
            reading->giveUp();
    }

    switch (reading->error) {
    case QGeoPositionInfoSource::NoError:
        break;
    case QGeoPositionInfoSource::AccessError:
        // Kept past the throw, so that permission() answers Denied afterwards.
        _accessRefused = true;
        throw LocationError(LocationError::Kind::PermissionDenied, "the position source refused access");
    case QGeoPositionInfoSource::ClosedError:
        throw LocationError(LocationError::Kind::ServiceDisabled, "the position source was closed");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        throw LocationError(LocationError::Kind::Timeout, "no position fix within the time limit");
    case QGeoPositionInfoSource::UnknownSourceError:
        throw LocationError(LocationError::Kind::Failed, "the position source failed");
    }
    const QGeoPositionInfo &info = reading->info;
    // A source can answer without an error and still give a position that lacks a valid coordinate
    // or time.
    if (!info.isValid())
        throw LocationError(LocationError::Kind::Failed, "the position source gave an invalid fix");
    _accessRefused = false;
    PositionFix fix;
    fix.latitude = info.coordinate().latitude();
    fix.longitude = info.coordinate().longitude();
    // Not every source gives an accuracy; without one the field keeps its initial value.
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
        fix.accuracyMeters = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    fix.timestamp = info.timestamp();
    co_return fix;
}

} // namespace platform

#include "qt_location_service.moc"
