/*
 * Runs a Python script over the service sources and turns each printed line of three words into
 * one record.
 */
#include "support/service_requests.h"

#include <QDebug>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace testsupport {

QList<ServiceRequest> serviceRequests()
{
    QProcess reader;
    reader.start(u"/usr/bin/python3"_s,
        {QString::fromUtf8(CORVANTILE_API_PATHS_READER), QString::fromUtf8(CORVANTILE_SERVICE_LAYER_DIR)});
    // A script that cannot start, takes over 30 s or exits with an error gives an empty list.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        qWarning().noquote() << "serviceRequests:" << QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    QList<ServiceRequest> requests;
    for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.split(u' ');
        // Lines with more or fewer than three words, split at single spaces, are dropped without a
        // warning.
        if (words.size() == 3)
            requests.append({words.at(0), words.at(1), words.at(2)});
    }
    return requests;
}

} // namespace testsupport
