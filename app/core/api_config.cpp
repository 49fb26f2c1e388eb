/*
 * Keeps the API client's settings in one State for the whole process and answers every getter from
 * it. An empty override falls through to the build-time constant, so clearing one needs no
 * separate call. The two installed callbacks let the client learn the current route and report a
 * refused session without including navigation code.
 */
#include "core/api_config.h"

#include "core/build_config.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

struct State
{
    QString baseUrlOverride;
    QString geocoderOverride;
    std::chrono::milliseconds timeout = ApiConfig::kDefaultRequestTimeout;
    std::function<void()> unauthorized;
    std::function<QString()> currentRoute;
};

State &state()
{
    // Built on first use, so ApiConfig works even when another file's static initialiser calls it.
    static State s;
    return s;
}

} // namespace

QString ApiConfig::baseUrl()
{
    const QString &override = state().baseUrlOverride;
    return override.isEmpty() ? QString::fromUtf8(build::kApiBaseUrl) : override;
}

void ApiConfig::setBaseUrlForTesting(const QString &url)
{
    state().baseUrlOverride = url;
}

QString ApiConfig::tileUrlTemplate()
{
    const QString &override = state().baseUrlOverride;
    return override.isEmpty() ? QString::fromUtf8(build::kTileUrlTemplate) : override + u"/tiles/{z}/{x}/{y}.png"_s;
}

QString ApiConfig::geocoderBaseUrl()
{
    // The geocoder's own override comes first; after the server's, a test setting both could not
    // reach it.
    if (!state().geocoderOverride.isEmpty())
        return state().geocoderOverride;
    const QString &server = state().baseUrlOverride;
    return server.isEmpty() ? QString::fromUtf8(build::kGeocoderBaseUrl) : server;
}

void ApiConfig::setGeocoderBaseUrlForTesting(const QString &url)
{
    state().geocoderOverride = url;
}

std::chrono::milliseconds ApiConfig::requestTimeout()
{
    return state().timeout;
}

void ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds limit)
{
    // 0 and -5 both store 25,000 ms, so the limit stays positive.
    state().timeout = limit.count() > 0 ? limit : kDefaultRequestTimeout;
}

void ApiConfig::setUnauthorizedHandler(std::function<void()> handler)
{
    state().unauthorized = std::move(handler);
}

void ApiConfig::setCurrentRouteProvider(std::function<QString()> provider)
{
    state().currentRoute = std::move(provider);
}

QString ApiConfig::currentRoute()
{
    const auto &provider = state().currentRoute;
    // Calling an empty std::function would throw, so a missing provider gives an empty name.
    return provider ? provider() : QString();
}

void ApiConfig::notifyUnauthorized()
{
    // Copied so that a handler replacing itself stays alive while it runs.
    const auto handler = state().unauthorized;
    if (handler)
        handler();
}

} // namespace corvantile
