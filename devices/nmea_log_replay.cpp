/*
 * Cuts a recorded log into fixes and hands out a factory that plays them through Qt's NMEA source
 * in simulation mode. The sources share one position in the log, which moves on each time one is
 * made.
 */
#include "devices/nmea_log_replay.h"

#include <QBuffer>
#include <QFile>
#include <QNmeaPositionInfoSource>

namespace platform {

namespace {

QList<QByteArray> fixesOf(const QByteArray &log)
{
    QList<QByteArray> fixes;
    for (const QByteArray &line : log.split('\n')) {
        const QByteArray sentence = line.trimmed();
        if (sentence.isEmpty())
            continue;
        // Characters 3 to 5 of $GPGGA are GGA, whatever the two talker letters. Sentences before
        // the first GGA form a group of their own.
        if (fixes.isEmpty() || sentence.mid(3, 3) == "GGA")
            fixes.append(QByteArray());
        fixes.last() += sentence + "\r\n";
    }
    return fixes;
}

} // namespace

NmeaLogReplay::NmeaLogReplay(const QString &logPath)
{
    QFile file(logPath);
    if (file.open(QIODevice::ReadOnly))
        _state->fixes = fixesOf(file.readAll());
}

QtLocationService::SourceFactory NmeaLogReplay::sourceFactory() const
{
    return [state = _state](QObject *parent) -> QGeoPositionInfoSource * {
        if (state->fixes.isEmpty())
            return nullptr;
        QByteArray rotated;
        // With 3 fixes and next at 1, the order is 1, 2, 0.
        for (qsizetype i = 0; i < state->fixes.size(); ++i)
            rotated += state->fixes.at((state->next + i) % state->fixes.size());
        state->next = (state->next + 1) % state->fixes.size();
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        auto *device = new QBuffer(source);
        device->setData(rotated);
        device->open(QIODevice::ReadOnly);
        source->setDevice(device);
        return source;
    };
}

} // namespace platform
