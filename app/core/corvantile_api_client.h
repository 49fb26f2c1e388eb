#pragma once

// The one HTTP client of the application. Services call it and judge the answer themselves:
//
//   QCoro::Task<BranchItem> BranchesApiService::fetchBranch(const QString &id) const
//   {
//       const ApiResponse response = co_await CorvantileApiClient::get(u"/branches/"_s + pathSegment(id), true);
//       response.requireSuccess(u"فشل جلب بيانات الفرع"_s);   // detail, or fallback + " (" + status + ")"
//       co_return BranchItem::fromApi(response.jsonObject());
//   }
//
// Every failure is an ApiException (or subclass) carrying the display message. Identifiers placed in a path go
// through pathSegment(), which percent-encodes them as one segment and refuses an empty one before any request.

#include "core/api_response.h"
#include "core/json_reader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace platform {
struct HttpRequest;
}

namespace corvantile {

using namespace Qt::StringLiterals;

// Query parameters in the order they are written; form-encoded (UTF-8, a blank as "+").
using ApiQuery = QList<std::pair<QString, QString>>;
using ApiHeaders = QList<std::pair<QByteArray, QByteArray>>;

// What a request that timed out fails with, in the user's words.
[[nodiscard]] QString timeoutMessage();
// What a request fails with when the server cannot be reached (refused, host not found, reset), in the user's words.
[[nodiscard]] QString unreachableMessage();

// Base URL without its trailing slashes, then "/" + path (the slash added when path lacks it).
[[nodiscard]] QString apiUrl(const QString &path);
// Content-Type, Accept, and Authorization when auth is asked and a non-empty token is stored.
[[nodiscard]] ApiHeaders jsonHeaders(bool auth);
// The server's error text out of an error body, or nothing.
[[nodiscard]] std::optional<QString> parseFastApiDetail(const QString &body);
// An identifier percent-encoded as one path segment; an empty one throws before any request leaves.
[[nodiscard]] QString pathSegment(const QString &id);
// Form encoding of a query ("a=1&b=x+y"), without the "?".
[[nodiscard]] QByteArray formEncode(const ApiQuery &query);

class CorvantileApiClient final
{
public:
    CorvantileApiClient() = delete;

    [[nodiscard]] static QCoro::Task<ApiResponse> get(QString path, bool auth, ApiQuery query = {});
    [[nodiscard]] static QCoro::Task<ApiResponse> postJson(QString path, json::Json body, bool auth = false);
    [[nodiscard]] static QCoro::Task<ApiResponse> patchJson(QString path, json::Json body, ApiQuery query = {});
    [[nodiscard]] static QCoro::Task<ApiResponse> putJson(QString path, json::Json body);
    [[nodiscard]] static QCoro::Task<ApiResponse> deleteRequest(QString path, ApiQuery query = {});
    // One part "file" streamed from disk; the time limit covers the exchange until the headers arrive.
    [[nodiscard]] static QCoro::Task<ApiResponse> postMultipart(QString path, QString filePath);

    // Closes the idle keep-alive connections, so that a server being shut down is not kept waiting.
    static void closeIdleConnections();

private:
    [[nodiscard]] static QCoro::Task<ApiResponse> _sendJson(
        QByteArray verb, QString path, ApiQuery query, bool auth, std::optional<json::Json> body);
    [[nodiscard]] static QCoro::Task<ApiResponse> _exchange(platform::HttpRequest request, QString carriedToken);
    [[nodiscard]] static QCoro::Task<> _maybeHandleUnauthorized(const ApiResponse &response, QString carriedToken);
    [[nodiscard]] static std::optional<QString> _mediaTypeForProfileImagePath(const QString &filePath);
    // The stored token when it may go to this URL (the API server only), else empty.
    [[nodiscard]] static QString _tokenFor(const QUrl &url);
};

} // namespace corvantile
