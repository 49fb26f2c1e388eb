#include "core/corvantile_api_client.h"
#include "routes.h"

#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/reply_ended.h"
#include "core/token_storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcApiClient, "corvantile.api", QtWarningMsg)

namespace corvantile {

namespace {

// The largest answer read: the biggest report answers are a few megabytes.
constexpr qint64 kMaxAnswerBytes = 32LL * 1024 * 1024;

QNetworkAccessManager &manager()
{
    // Owned by the application object, so it goes before Qt's own teardown.
    static QPointer<QNetworkAccessManager> instance;
    if (!instance) {
        instance = new QNetworkAccessManager(QCoreApplication::instance());
        // A redirect to another origin is not followed: it could carry the bearer token elsewhere.
        instance->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *instance;
}

QString trimmedTrailingSlashes(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QByteArray formComponent(const QString &text)
{
    QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return encoded;
}

QByteArray quotedFileName(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace("\r", "%0D").replace("\n", "%0A").replace("\"", "%22");
    return bytes;
}

void applyHeaders(QNetworkRequest &request, const ApiHeaders &headers)
{
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
}

ApiResponse responseOf(QNetworkReply &reply)
{
    ApiResponse response;
    response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto &[name, value] : reply.rawHeaderPairs()) {
        const QByteArray lower = name.toLower();
        auto it = response.headers.find(lower);
        if (it == response.headers.end())
            response.headers.insert(lower, value);
        else
            *it += QByteArrayLiteral(", ") + value;
    }
    response.body = reply.readAll();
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
    return QCoreApplication::translate("ServerFailures", "انتهت مهلة الاتصال بالخادم. شغّل الباكند وتأكد من العنوان");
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
    if (id.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرّف فارغ: لا يمكن إرسال الطلب"));
    return QString::fromLatin1(id.toUtf8().toPercentEncoding());
}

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
    if (url.scheme() != base.scheme() || url.host() != base.host() || url.port() != base.port())
        return {};
    return TokenStorage::accessToken().value_or(QString());
}

QCoro::Task<ApiResponse> CorvantileApiClient::get(QString path, bool auth, ApiQuery query)
{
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
        url.setFragment({});
        url = QUrl::fromEncoded(url.toEncoded(QUrl::RemoveQuery) + '?' + formEncode(query));
    }

    QNetworkRequest request(url);
    ApiHeaders headers = jsonHeaders(false);
    const QString token = auth ? _tokenFor(url) : QString();
    if (!token.isEmpty())
        headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()});
    applyHeaders(request, headers);

    QNetworkReply *reply = nullptr;
    if (body) {
        const std::string text = body->dump();
        reply
            = manager().sendCustomRequest(request, verb, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    } else {
        reply = manager().sendCustomRequest(request, verb);
    }
    qCDebug(lcApiClient).noquote() << verb << url.path(QUrl::FullyEncoded);
    co_return co_await _exchange(reply, Limit::WholeExchange, token);
}

QCoro::Task<ApiResponse> CorvantileApiClient::postMultipart(QString path, QString filePath)
{
    const QUrl url(apiUrl(path));
    QNetworkRequest request(url);
    const QString token = _tokenFor(url);
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8());
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));

    // The message reaches a snackbar: it names the file, not the folders of the user's disk.
    const QString fileName = QFileInfo(filePath).fileName();
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly))
        throw ApiTransportError(QCoreApplication::translate("ServerFailures", "تعذّرت قراءة الملف: %1").arg(fileName));

    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader(QByteArrayLiteral("Content-Disposition"),
        QByteArrayLiteral("form-data; name=\"file\"; filename=\"") + quotedFileName(fileName) + '"');
    part.setRawHeader(QByteArrayLiteral("Content-Type"),
        _mediaTypeForProfileImagePath(filePath).value_or(u"image/jpeg"_s).toLatin1());
    part.setBodyDevice(file.get());
    file.release()->setParent(multipart.get());
    multipart->append(part);

    QNetworkReply *reply = manager().post(request, multipart.get());
    multipart.release()->setParent(reply);
    qCDebug(lcApiClient).noquote() << "POST multipart" << url.path(QUrl::FullyEncoded);
    co_return co_await _exchange(reply, Limit::UntilHeaders, token);
}

void CorvantileApiClient::closeIdleConnections()
{
    manager().clearConnectionCache();
}

QCoro::Task<ApiResponse> CorvantileApiClient::_exchange(QNetworkReply *rawReply, Limit limit, QString carriedToken)
{
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        rawReply, [](QNetworkReply *r) { r->deleteLater(); });
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, rawReply, [&timedOut, rawReply] {
        timedOut = true;
        rawReply->abort();
    });
    if (limit == Limit::UntilHeaders)
        QObject::connect(rawReply, &QNetworkReply::metaDataChanged, &timer, &QTimer::stop);
    timer.start(ApiConfig::requestTimeout());
    // Stopped as soon as the declared or received size passes the cap, before it is all in memory.
    bool tooLarge = false;
    QObject::connect(
        rawReply, &QNetworkReply::downloadProgress, rawReply, [&tooLarge, rawReply](qint64 received, qint64 total) {
            if (tooLarge || (received <= kMaxAnswerBytes && total <= kMaxAnswerBytes))
                return;
            tooLarge = true;
            rawReply->abort();
        });

    if (!(co_await replyEnded(*rawReply)).toBool()) {
        (void)reply.release();
        throw ApiTransportError(u"Operation canceled"_s);
    }
    timer.stop();

    if (tooLarge)
        throw ApiParseError(QCoreApplication::translate(
            "ServerFailures", "استجابة غير صالحة من الخادم: حجم الاستجابة أكبر من المسموح"));
    if (timedOut)
        throw ApiTimeoutError(timeoutMessage());
    if (!rawReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw ApiTransportError(rawReply->errorString());

    ApiResponse response = responseOf(*rawReply);
    qCDebug(lcApiClient) << "status" << response.statusCode;
    co_await _maybeHandleUnauthorized(response, std::move(carriedToken));
    co_return response;
}

QCoro::Task<> CorvantileApiClient::_maybeHandleUnauthorized(const ApiResponse &response, QString carriedToken)
{
    if (response.statusCode != 401)
        co_return;
    // A late 401 for a token that a newer sign-in has replaced says nothing about the current session.
    if (TokenStorage::accessToken().value_or(QString()) != carriedToken)
        co_return;
    co_await TokenStorage::clear();
    if (ApiConfig::currentRoute() != routes::login)
        ApiConfig::notifyUnauthorized();
}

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
