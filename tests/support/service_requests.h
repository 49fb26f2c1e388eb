#pragma once

#include <QList>
#include <QString>

namespace testsupport {

// One request the client's services make: its method, its path with "x1" for each id, and the file and line.
struct ServiceRequest
{
    QString method;
    QString path;
    QString place;
};

// Every request of app/service_layer/, as support/api_paths.py reads it from the sources; empty, with the reader's
// complaint as a warning, when they cannot be read.
[[nodiscard]] QList<ServiceRequest> serviceRequests();

} // namespace testsupport
