#pragma once

#include "devices/qt_location_service.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace platform {

// Replays a recorded NMEA log as the position source, in a loop: each source made starts at the fix after the
// one the previous source started at, so that successive readings walk along the log and wrap at its end.
class NmeaLogReplay final
{
public:
    // An unreadable or empty log leaves the replay without fixes; its sources then report the service as off.
    explicit NmeaLogReplay(const QString &logPath);

    [[nodiscard]] bool hasFixes() const { return !_state->fixes.isEmpty(); }
    [[nodiscard]] QtLocationService::SourceFactory sourceFactory() const;

private:
    struct State
    {
        // The sentences of each fix, from one GGA sentence to the next.
        QList<QByteArray> fixes;
        qsizetype next = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace platform
