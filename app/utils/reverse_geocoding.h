#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace corvantile {

inline constexpr std::chrono::milliseconds kReverseGeocodingTimeout {12'000};

// The Arabic address of a coordinate from the public reverse-geocoding service, or none when no address could be
// had (any status but 200, a bad body, no connection, the time limit). Never fails; sends no token.
[[nodiscard]] QCoro::Task<std::optional<QString>> fetchAddressForLatLng(double latitude, double longitude);

// The same against a given service base address and time limit.
[[nodiscard]] QCoro::Task<std::optional<QString>> fetchAddressForLatLngFrom(
    QString baseUrl, double latitude, double longitude, std::chrono::milliseconds limit);

// One answer row of the public place search.
struct GeocodedPlace
{
    double latitude = 0;
    double longitude = 0;
    std::optional<QString> displayName;

    friend bool operator==(const GeocodedPlace &, const GeocodedPlace &) = default;
};

inline constexpr int kPlaceSearchLimit = 8;

// Places named like the text from the public geocoding service, in the answer's order; rows whose "lat" or "lon"
// does not read as a number are left out. Nothing on any status but 200, a bad body, no connection or the time
// limit. Never fails; sends no token.
[[nodiscard]] QCoro::Task<std::optional<QList<GeocodedPlace>>> searchPlaces(QString text);

// The same against a given service base address and time limit.
[[nodiscard]] QCoro::Task<std::optional<QList<GeocodedPlace>>> searchPlacesFrom(
    QString baseUrl, QString text, std::chrono::milliseconds limit);

// Shortest decimal text that reads back as the same double; a whole number keeps ".0".
[[nodiscard]] QString shortestDecimal(double value);

} // namespace corvantile
