/*
 * Builds the API's HTTP requests, sends them through one shared session and turns each outcome
 * into an ApiResponse or an exception. The JSON verbs meet in _sendJson, while postMultipart
 * prepares its own request; both end in _exchange, which sets the limits, maps network failures
 * and runs the 401 handling. Other statuses are returned unjudged, for the caller to check with
 * requireSuccess. The token a request carried travels along with it, so that a 401 can be matched
 * to the session it was sent for.
 */
#include "core/corvantile_api_client.h"
#include "routes.h"

#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/ended_session.h"
#include "core/token_storage.h"
#include "platform/network_kit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

#include <memory>

using namespace Qt::StringLiterals;

// The threshold is warning, so the qCDebug lines stay silent until logging rules enable them.
Q_LOGGING_CATEGORY(lcApiClient, "corvantile.api", QtWarningMsg)

namespace corvantile {

namespace {

// The largest answer read: the biggest report answers are a few megabytes.
constexpr qint64 kMaxAnswerBytes = 32LL * 1024 * 1024;

// Kept apart from session() so that closeIdleConnections can look at the slot without creating a
// session.
std::unique_ptr<platform::HttpSession> &sessionSlot()
{
    static std::unique_ptr<platform::HttpSession> session;
    return session;
}

// The one session of the API, made with the first request.
platform::HttpSession *session()
{
    std::unique_ptr<platform::HttpSession> &slot = sessionSlot();
    if (!slot) {
        platform::HttpSession::Options options;
        // A redirect to another origin is not followed: it could carry the bearer token elsewhere.
        options.redirects = platform::HttpSession::Redirects::sameOrigin;
        // Under the application object, so it goes before Qt's own teardown.
        options.underApplication = true;
        slot = platform::makeHttpSession(options);
    }
    return slot.get();
}

QString trimmedTrailingSlashes(QString url)
{
    // apiUrl adds the slash itself, so a base with trailing ones would otherwise give "//" before
    // the path.
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QByteArray formComponent(const QString &text)
{
    // Spaces are exempted here and turned into "+" afterwards. A plus sign in the text is already
    // "%2B" by then, so the two stay distinct: "a b+c" becomes "a+b%2Bc".
    QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return encoded;
}

QByteArray quotedFileName(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    // A raw quote would end the quoted file name early, and a line break would end its header
    // line.
    bytes.replace("\r", "%0D").replace("\n", "%0A").replace("\"", "%22");
    return bytes;
}

ApiResponse responseOf(platform::HttpAnswer answer)
{
    ApiResponse response;
    response.statusCode = answer.status;
    for (const auto &[name, value] : std::as_const(answer.headers)) {
        // ApiResponse::header() looks names up exactly, so they are lowered here. A repeated
        // header is joined with ", " in the order received instead of replacing the first value.
        const QByteArray lower = name.toLower();
        auto it = response.headers.find(lower);
        if (it == response.headers.end())
            response.headers.insert(lower, value);
        else
            *it += QByteArrayLiteral(", ") + value;
    }
    response.body = std::move(answer.body);
    return response;
}

} // namespace

QString apiUrl(const QString &path)
{
    const QString base = trimmedTrailingSlashes(ApiConfig::baseUrl());
    if (path.startsWith(QLatin1Char('/')))
        return base + path;
    return base + QLatin1Char('/') + path;
}

QString timeoutMessage()
{
    return QCoreApplication::translate("ConnectionFailures", "الخادم يتأخر في الرد. حاول مرة أخرى");
}

QString unreachableMessage()
{
    return QCoreApplication::translate("ConnectionFailures", "تعذّر الوصول إلى الخادم. تحقّق من الاتصال");
}

ApiHeaders jsonHeaders(bool auth)
{
    ApiHeaders headers {
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")},
        {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")},
    };
    if (auth) {
        const QString token = TokenStorage::accessToken().value_or(QString());
        if (!token.isEmpty())
            headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    }
    return headers;
}

// Understands two shapes of "detail": a plain string, or a list of validation errors, of which the
// first one's "msg" is taken. For {"detail": [{"msg": "too short"}]} the result is "too short";
// other shapes give nothing, and the caller falls back to its own text.
std::optional<QString> parseFastApiDetail(const QString &body)
{
    const QByteArray utf8 = body.toUtf8();
    const json::Json parsed
        = json::parseOrDiscarded(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (!parsed.is_object())
        return std::nullopt;
    const auto detail = parsed.find("detail");
    if (detail == parsed.end())
        return std::nullopt;
    if (detail->is_string())
        return json::textForm(*detail);
    if (detail->is_array() && !detail->empty() && detail->front().is_object()) {
        if (const json::Json *msg = json::find(detail->front(), "msg"))
            return json::textForm(*msg);
    }
    return std::nullopt;
}

QString pathSegment(const QString &id)
{
    // An empty id would leave the path addressing something else, such as the whole collection, so
    // the request is stopped before it is sent.
    if (id.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرّف فارغ: لا يمكن إرسال الطلب"));
    // A slash is encoded too: "a/b" becomes "a%2Fb" and stays one segment.
    return QString::fromLatin1(id.toUtf8().toPercentEncoding());
}

// Gives form encoding without the leading "?". Keys and values are encoded separately before
// joining, so "x&y" as a value becomes "x%26y" and cannot start a new pair.
QByteArray formEncode(const ApiQuery &query)
{
    QByteArray encoded;
    for (const auto &[key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += formComponent(key) + '=' + formComponent(value);
    }
    return encoded;
}

QString CorvantileApiClient::_tokenFor(const QUrl &url)
{
    const QUrl base(ApiConfig::baseUrl());
    // The token goes only to the scheme, host and port of the base URL. For another origin the
    // empty result makes the callers leave the Authorization header out.
    if (url.scheme() != base.scheme() || url.host() != base.host() || url.port() != base.port())
        return {};
    return TokenStorage::accessToken().value_or(QString());
}

QCoro::Task<ApiResponse> CorvantileApiClient::get(QString path, bool auth, ApiQuery query)
{
    // Returns the inner task without awaiting it. The arguments are moved into _sendJson's own
    // parameters, so the task does not refer to locals of this call.
    return _sendJson(QByteArrayLiteral("GET"), std::move(path), std::move(query), auth, std::nullopt);
}

QCoro::Task<ApiResponse> CorvantileApiClient::postJson(QString path, json::Json body, bool auth)
{
    return _sendJson(QByteArrayLiteral("POST"), std::move(path), {}, auth, std::move(body));
}

QCoro::Task<ApiResponse> CorvantileApiClient::patchJson(QString path, json::Json body, ApiQuery query)
{
    return _sendJson(QByteArrayLiteral("PATCH"), std::move(path), std::move(query), true, std::move(body));
}

QCoro::Task<ApiResponse> CorvantileApiClient::putJson(QString path, json::Json body)
{
    return _sendJson(QByteArrayLiteral("PUT"), std::move(path), {}, true, std::move(body));
}

QCoro::Task<ApiResponse> CorvantileApiClient::deleteRequest(QString path, ApiQuery query)
{
    return _sendJson(QByteArrayLiteral("DELETE"), std::move(path), std::move(query), true, std::nullopt);
}

QCoro::Task<ApiResponse> CorvantileApiClient::_sendJson(
    QByteArray verb, QString path, ApiQuery query, bool auth, std::optional<json::Json> body)
{
    QUrl url(apiUrl(path));
    if (!query.isEmpty()) {
        // A "?" placed after a fragment would belong to the fragment, so the fragment goes first.
        // A query already in the path is replaced, not extended.
        url.setFragment({});
        // formEncode has already encoded the pairs, so the URL is assembled from encoded bytes.
        url = QUrl::fromEncoded(url.toEncoded(QUrl::RemoveQuery) + '?' + formEncode(query));
    }

    platform::HttpRequest request;
    request.method = verb;
    request.url = url;
    // Asked for without the token, which is added below after _tokenFor has compared the origins.
    request.headers = jsonHeaders(false);
    const QString token = auth ? _tokenFor(url) : QString();
    if (!token.isEmpty())
        request.headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    if (body) {
        const std::string text = body->dump();
        request.body = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Logs the path without its query, so parameter values stay out of the log.
    qCDebug(lcApiClient).noquote() << verb << url.path(QUrl::FullyEncoded);
    co_return co_await _exchange(std::move(request), token);
}

QCoro::Task<ApiResponse> CorvantileApiClient::postMultipart(QString path, QString filePath)
{
    platform::HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = QUrl(apiUrl(path));
    const QString token = _tokenFor(request.url);
    if (!token.isEmpty())
        request.headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    // The media type follows the extension, in either case: "photo.PNG" is image/png. An unknown
    // or missing extension is sent as image/jpeg.
    request.file = platform::HttpFilePart {filePath, quotedFileName(QFileInfo(filePath).fileName()),
        _mediaTypeForProfileImagePath(filePath).value_or(u"image/jpeg"_s).toLatin1()};
    request.limitCovers = platform::HttpRequest::Limit::untilHeaders;
    qCDebug(lcApiClient).noquote() << "POST multipart" << request.url.path(QUrl::FullyEncoded);
    co_return co_await _exchange(std::move(request), token);
}

void CorvantileApiClient::closeIdleConnections()
{
    // Before the first request there is nothing to close; session() here would create one for no
    // use.
    if (platform::HttpSession *made = sessionSlot().get())
        made->closeIdleConnections();
}

QCoro::Task<ApiResponse> CorvantileApiClient::_exchange(platform::HttpRequest request, QString carriedToken)
{
    using Failure = platform::HttpAnswer::Failure;
    platform::HttpSession *api = session();
    // The message reaches a snackbar: it names the file, not the folders of the user's disk.
    const QString fileName = request.file ? QFileInfo(request.file->path).fileName() : QString();
    // The URL and file name are taken now because the request is moved into send() below, while
    // the failure messages still need them.
    const QUrl url = request.url;
    // Read for each exchange, so a changed limit applies from the next request on.
    request.limit = ApiConfig::requestTimeout();
    request.maxAnswerBytes = kMaxAnswerBytes;
    platform::HttpAnswer answer = co_await api->send(std::move(request));
    switch (answer.failure) {
    case Failure::cancelled:
        throw ApiTransportError(u"Operation canceled"_s);
    case Failure::unreadableFile:
        throw ApiTransportError(QCoreApplication::translate("ServerFailures", "تعذّرت قراءة الملف: %1").arg(fileName));
    // A parse error, not a transport error: the server was reached, but its answer cannot be used.
    case Failure::tooLarge:
        throw ApiParseError(QCoreApplication::translate(
            "ServerFailures", "استجابة غير صالحة من الخادم: حجم الاستجابة أكبر من المسموح"));
    case Failure::timedOut:
        // The developer's words stay here; the user reads timeoutMessage().
        qCWarning(lcApiClient).noquote() << u"انتهت مهلة الاتصال بالخادم. شغّل الباكند وتأكد من العنوان:"_s
                                         << url.path(QUrl::FullyEncoded);
        throw ApiTimeoutError(timeoutMessage());
    // For these two the status decides: 0 means that no HTTP answer arrived, and the check below
    // throws.
    case Failure::transport:
    case Failure::none:
        break;
    }
    // The user reads what to do; the log keeps what the network layer said.
    if (answer.status == 0) {
        qCWarning(lcApiClient).noquote() << "exchange failed:" << url.path(QUrl::FullyEncoded) << answer.failureText;
        throw ApiTransportError(unreachableMessage());
    }

    ApiResponse response = responseOf(std::move(answer));
    qCDebug(lcApiClient) << "status" << response.statusCode;
    // Awaited before returning, so the caller sees a 401 after the session has been dealt with.
    // The response lives in this coroutine's frame and outlasts the reference passed here.
    co_await _maybeHandleUnauthorized(response, std::move(carriedToken));
    co_return response;
}

// Ends the session a 401 belongs to. If a request left with token A and B is stored by now, the
// answer is ignored. A request sent without a token counts as an empty one, so its 401 leaves a
// signed-in user's session alone.
QCoro::Task<> CorvantileApiClient::_maybeHandleUnauthorized(const ApiResponse &response, QString carriedToken)
{
    if (response.statusCode != 401)
        co_return;
    // A late 401 for a token that a newer sign-in has replaced says nothing about the current session.
    if (TokenStorage::accessToken().value_or(QString()) != carriedToken)
        co_return;
    // Decided before the await below, during which the route could change. On the login page the
    // tokens are still cleared, but no ended session is noted and the handler is not called.
    const bool signedIn = ApiConfig::currentRoute() != routes::login;
    // The address is read before clear() can remove it.
    if (signedIn)
        EndedSession::note(TokenStorage::userEmail().value_or(QString()));
    co_await TokenStorage::clear();
    // Called after the clearing, so the handler does not open its page while the refused token is
    // still stored.
    if (signedIn)
        ApiConfig::notifyUnauthorized();
}

// Gives nothing for an unknown extension, which leaves the choice of a default to the caller.
std::optional<QString> CorvantileApiClient::_mediaTypeForProfileImagePath(const QString &filePath)
{
    const QString lower = filePath.toLower();
    if (lower.endsWith(u".png"_s))
        return u"image/png"_s;
    if (lower.endsWith(u".webp"_s))
        return u"image/webp"_s;
    if (lower.endsWith(u".jpg"_s) || lower.endsWith(u".jpeg"_s))
        return u"image/jpeg"_s;
    return std::nullopt;
}

} // namespace corvantile
