#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace corvantile {

// Where the API client sends requests, how long it waits, and how it leaves a session the server refused.
// The base URL is fixed at build time; tests point it at their own server through setBaseUrlForTesting.
class ApiConfig final
{
public:
    ApiConfig() = delete;

    static constexpr std::chrono::milliseconds kDefaultRequestTimeout {25'000};

    // The build-time base URL (kApiBaseUrl), or the testing override when one is set.
    [[nodiscard]] static QString baseUrl();
    // An empty text restores the build-time base URL.
    static void setBaseUrlForTesting(const QString &url);

    // The map tile template (kTileUrlTemplate); while tests point the client at their own server, tiles are asked of
    // that server too, so that no test reaches the tile host.
    [[nodiscard]] static QString tileUrlTemplate();
    // The reverse geocoder (kGeocoderBaseUrl); while tests point the client at their own server, that server, unless
    // they set one of their own (an empty text clears it).
    [[nodiscard]] static QString geocoderBaseUrl();
    static void setGeocoderBaseUrlForTesting(const QString &url);

    [[nodiscard]] static std::chrono::milliseconds requestTimeout();
    // Zero or less restores the 25-second limit.
    static void setRequestTimeoutForTesting(std::chrono::milliseconds limit);

    // Called after a 401 has cleared the session, unless the current route is already "/login".
    // The navigation layer installs one that replaces the whole stack with "/login".
    static void setUnauthorizedHandler(std::function<void()> handler);
    // Name of the current route; without one the client assumes it is not "/login".
    static void setCurrentRouteProvider(std::function<QString()> provider);

    [[nodiscard]] static QString currentRoute();
    static void notifyUnauthorized();
};

} // namespace corvantile
