#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

// One stop of a visit task: position, radius and display texts.
struct VisitLocation
{
    QString id;
    double lat = 0;
    double lng = 0;
    std::optional<QString> label;
    qint64 sortOrder = 0;
    std::optional<QString> address;
    double radiusMeters = 150;

    // A missing or blank "id" gets a new client id.
    [[nodiscard]] static VisitLocation fromApi(const json::Json &obj);
    // The object sent for the stop: the label cut to 200 UTF-16 units (199 and "…"), the address to 2000.
    [[nodiscard]] json::Json toApi() const;
    // The trimmed label, or "موقع " and the 1-based position in its list.
    [[nodiscard]] QString displayLabel(qsizetype index) const;
};

// An id for a stop made on the client: microseconds since the epoch, "_", a random number below 2^30.
[[nodiscard]] QString newVisitLocationId();

} // namespace corvantile
