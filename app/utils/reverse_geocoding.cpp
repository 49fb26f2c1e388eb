/*
 * Asks a geocoding server for the address at a coordinate or for the places matching a text. The
 * short forms add the configured base URL and the default time limit; the From forms build the
 * URL, fetch it through fetchPublic and read the JSON. A failed request, a status other than 200
 * or an ApiException while reading comes back as nullopt. For a search, an empty list instead
 * means that the server answered without a usable place.
 */
#include "utils/reverse_geocoding.h"

#include "core/api_config.h"
#include "core/api_response.h"
#include "platform/network_kit.h"

#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace corvantile {

using namespace Qt::StringLiterals;

QString shortestDecimal(double value)
{
    std::array<char, 64> buffer {};
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // double, whatever the locale.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return QString::number(value, 'g', 17);
    QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    // A whole number gets a decimal part: 33 becomes "33.0". The tests for "e" and "n" leave
    // exponent forms such as "1e+20", and inf and nan, as they are.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += u".0"_s;
    return text;
}

QCoro::Task<std::optional<QString>> fetchAddressForLatLng(double latitude, double longitude)
{
    co_return co_await fetchAddressForLatLngFrom(
        ApiConfig::geocoderBaseUrl(), latitude, longitude, kReverseGeocodingTimeout);
}

namespace {

// The body of a 200 answer of the public service with no token sent, or nothing.
QCoro::Task<std::optional<ApiResponse>> fetchPublic(QUrl url, std::chrono::milliseconds limit)
{
    // A session of its own: this request must never carry the API token.
    const std::unique_ptr<platform::HttpSession> network = platform::makeHttpSession();
    platform::HttpRequest request;
    request.url = std::move(url);
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("CorvantileApp/1.0")}};
    request.limit = limit;
    // The session is owned by the coroutine's frame, so it stays alive until the answer has come.
    const platform::HttpAnswer answer = co_await network->send(std::move(request));

    // No status after a transport failure; a failure with 200 is a body cut short by the time limit.
    if (answer.status != 200 || answer.failure != platform::HttpAnswer::Failure::none)
        co_return std::nullopt;
    ApiResponse response;
    response.statusCode = answer.status;
    QByteArray contentType;
    // The first Content-Type header wins, in any letter case, and is stored under the lower-case
    // name; without one the stored value is empty.
    for (const auto &[name, value] : answer.headers) {
        if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            contentType = value;
            break;
        }
    }
    response.headers.insert("content-type", contentType);
    response.body = answer.body;
    co_return response;
}

QString trimmedBase(QString baseUrl)
{
    // Drops every trailing slash, since the callers append a path that begins with one.
    while (baseUrl.endsWith(QLatin1Char('/')))
        baseUrl.chop(1);
    return baseUrl;
}

std::optional<double> coordinateOf(const json::Json &row, const char *key)
{
    const json::Json *value = json::find(row, key);
    const QString text = value ? json::textForm(*value).trimmed() : QString();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

QCoro::Task<std::optional<QList<GeocodedPlace>>> searchPlaces(QString text)
{
    co_return co_await searchPlacesFrom(ApiConfig::geocoderBaseUrl(), std::move(text), kReverseGeocodingTimeout);
}

// The strings are taken by value because the coroutine suspends, and a reference could outlive the
// caller's string.
QCoro::Task<std::optional<QList<GeocodedPlace>>> searchPlacesFrom(
    QString baseUrl, QString text, std::chrono::milliseconds limit)
{
    QUrl url(trimmedBase(std::move(baseUrl)) + u"/search"_s);
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery leaves a plus sign as it stands, which a server may
    // read as a space: "a+b" goes in as "a%2Bb".
    query.addQueryItem(u"q"_s, QString::fromLatin1(QUrl::toPercentEncoding(text)));
    query.addQueryItem(u"format"_s, u"json"_s);
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    query.addQueryItem(u"limit"_s, QString::number(kPlaceSearchLimit));
    query.addQueryItem(u"accept-language"_s, u"ar"_s);
    url.setQuery(query);
    if (!url.isValid())
        co_return std::nullopt;
    const std::optional<ApiResponse> response = co_await fetchPublic(url, limit);
    if (!response)
        co_return std::nullopt;
    try {
        const json::Json answer = response->json();
        QList<GeocodedPlace> places;
        // Valid JSON that is not an array counts as no places found, not as a failure.
        if (!answer.is_array())
            co_return places;
        for (const json::Json &row : answer) {
            if (!row.is_object())
                continue;
            const std::optional<double> latitude = coordinateOf(row, "lat");
            const std::optional<double> longitude = coordinateOf(row, "lon");
            // A row without two usable coordinates is skipped and the others are kept; a row that
            // only lacks its name still counts, with nullopt for the name.
            if (!latitude || !longitude)
                continue;
            const json::Json *name = json::find(row, "display_name");
            places.append({*latitude, *longitude, name ? std::optional(json::textForm(*name)) : std::nullopt});
        }
        co_return places;
    } catch (const ApiException &) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> fetchAddressForLatLngFrom(
    QString baseUrl, double latitude, double longitude, std::chrono::milliseconds limit)
{
    const QUrl url(trimmedBase(std::move(baseUrl)) + u"/reverse?lat="_s + shortestDecimal(latitude) + u"&lon="_s
        + shortestDecimal(longitude) + u"&format=json&accept-language=ar"_s);
    if (!url.isValid())
        co_return std::nullopt;
    const std::optional<ApiResponse> response = co_await fetchPublic(url, limit);
    if (!response)
        co_return std::nullopt;
    try {
        const json::Json answer = response->json();
        if (!answer.is_object())
            co_return std::nullopt;
        const json::Json *name = json::find(answer, "display_name");
        // Stricter than the search, which takes the text form of whatever the name holds: here a
        // missing name or one that is not a string gives nullopt.
        if (!name || !name->is_string())
            co_return std::nullopt;
        // A blank name comes back as an empty string, not as nullopt, so a caller has to tell the
        // two apart.
        co_return json::textForm(*name).trimmed();
    } catch (const ApiException &) {
        co_return std::nullopt;
    }
}

} // namespace corvantile
