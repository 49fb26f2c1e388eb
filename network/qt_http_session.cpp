/*
 * Sends HTTP requests through one QNetworkAccessManager and turns each reply into an HttpAnswer. A
 * send translates the request into Qt's form, starts it, attaches the time limit, size cap and
 * abort hook to the reply, and then suspends until the reply has ended. Those hooks end the wait
 * early by aborting the reply, and the code after the wait works out which outcome to report. The
 * cache and connection methods never create the manager, so before the first request they find
 * nothing and do nothing.
 */
#include "network/qt_http_session.h"

#include "network/reply_ended.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace platform {

namespace {

QNetworkRequest::RedirectPolicy redirectPolicy(HttpSession::Redirects redirects)
{
    switch (redirects) {
    case HttpSession::Redirects::sameOrigin:
        return QNetworkRequest::SameOriginRedirectPolicy;
    case HttpSession::Redirects::none:
        return QNetworkRequest::ManualRedirectPolicy;
    case HttpSession::Redirects::safe:
        break;
    }
    return QNetworkRequest::NoLessSafeRedirectPolicy;
}

QNetworkRequest networkRequest(const HttpRequest &request)
{
    QNetworkRequest made(request.url);
    for (const auto &[name, value] : request.headers)
        made.setRawHeader(name, value);
    if (!request.cookies) {
        // Both directions are switched off: stored cookies are not sent, and cookies in the answer
        // are not kept.
        made.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        made.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    switch (request.cache) {
    case HttpRequest::Cache::preferCache:
        made.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        break;
    case HttpRequest::Cache::networkOnly:
        made.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // Without this the answer would still be written to the cache, although the request did
        // not read from it.
        made.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        break;
    case HttpRequest::Cache::standard:
        break;
    }
    // Qt restarts this timeout whenever bytes move, so a slow but steady transfer is not cut off.
    // The other kinds of limit run on the timer in send, and a limit of 0 or less sets none.
    if (request.limitCovers == HttpRequest::Limit::whileIdle && request.limit.count() > 0)
        made.setTransferTimeout(int(request.limit.count()));
    return made;
}

// The multipart form with the one file part, or null when the file cannot be read.
std::unique_ptr<QHttpMultiPart> multipartOf(const HttpFilePart &file)
{
    auto device = std::make_unique<QFile>(file.path);
    if (!device->open(QIODevice::ReadOnly))
        return nullptr;
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader(QByteArrayLiteral("Content-Disposition"),
        QByteArrayLiteral("form-data; name=\"file\"; filename=\"") + file.quotedName + '"');
    part.setRawHeader(QByteArrayLiteral("Content-Type"), file.contentType);
    // The part only borrows the file and reads it during the upload. The file therefore becomes a
    // child of the multipart, which send in turn makes a child of the reply, so that all three
    // live until the upload is over.
    part.setBodyDevice(device.get());
    device.release()->setParent(multipart.get());
    multipart->append(part);
    return multipart;
}

HttpAnswer failed(HttpAnswer::Failure failure)
{
    HttpAnswer answer;
    answer.failure = failure;
    return answer;
}

HttpAnswer answerOf(QNetworkReply &reply)
{
    HttpAnswer answer;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is 0 when no HTTP response came, as when the connection fails.
    answer.status = status.isValid() ? status.toInt() : 0;
    answer.headers = reply.rawHeaderPairs();
    answer.fromCache = reply.attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    // Qt also counts HTTP error statuses as reply errors: a 404 comes back with status 404 and the
    // failure set to transport, while a failed connection has the same failure with status 0.
    if (reply.error() != QNetworkReply::NoError) {
        answer.failure = HttpAnswer::Failure::transport;
        answer.failureText = reply.errorString();
    }
    return answer;
}

} // namespace

QtHttpSession::QtHttpSession(Options options)
    : _options(std::move(options))
{ }

QtHttpSession::~QtHttpSession()
{
    // A manager under the application is its child and is deleted with it.
    if (!_manager || _options.underApplication)
        return;
    // After the application object, no event loop runs that would delete it later.
    if (QCoreApplication::instance())
        _manager->deleteLater();
    else
        delete _manager;
}

QNetworkAccessManager &QtHttpSession::_network()
{
    // The options are applied once, when the manager is made. The pointer is a QPointer, so if the
    // manager has been destroyed elsewhere, the next call makes a new one.
    if (!_manager) {
        QObject *owner = _options.underApplication ? QCoreApplication::instance() : nullptr;
        _manager = new QNetworkAccessManager(owner);
        _manager->setRedirectPolicy(redirectPolicy(_options.redirects));
        if (_options.direct)
            _manager->setProxy(QNetworkProxy::NoProxy);
        if (!_options.cacheDirectory.isEmpty()) {
            auto *cache = new QNetworkDiskCache(_manager);
            cache->setCacheDirectory(_options.cacheDirectory);
            cache->setMaximumCacheSize(_options.cacheBytes);
            _manager->setCache(cache);
        }
    }
    return *_manager;
}

// The request is taken by value because the coroutine still reads it after the caller's full
// expression has ended.
QCoro::Task<HttpAnswer> QtHttpSession::send(HttpRequest request)
{
    const std::shared_ptr<HttpAbort> abort = request.abort;
    if (abort && abort->isAborted())
        co_return failed(HttpAnswer::Failure::cancelled);
    const QNetworkRequest made = networkRequest(request);
    QNetworkReply *reply = nullptr;
    // A file takes precedence: it is sent as a POST, and the request's method and body are not
    // looked at.
    if (request.file) {
        std::unique_ptr<QHttpMultiPart> multipart = multipartOf(*request.file);
        if (!multipart)
            co_return failed(HttpAnswer::Failure::unreadableFile);
        reply = _network().post(made, multipart.get());
        // The upload reads from the multipart until the reply is done, so it must not be deleted
        // at the end of this block.
        multipart.release()->setParent(reply);
    } else if (request.body) {
        reply = _network().sendCustomRequest(made, request.method, *request.body);
    } else if (request.method == "GET") {
        reply = _network().get(made);
    } else {
        reply = _network().sendCustomRequest(made, request.method);
    }

    // Flags in this frame: the reply's handlers only run while it is suspended below.
    bool timedOut = false;
    bool tooLarge = false;
    QTimer timer;
    timer.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5%, which is 1.5 s on a limit of 30 s.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        // The flag is set before the abort, because abort emits finished before it returns.
        timedOut = true;
        reply->abort();
    });
    if (request.limit.count() > 0 && request.limitCovers != HttpRequest::Limit::whileIdle) {
        // Here the limit covers only the wait for the headers; once they arrive the body may take
        // any time.
        if (request.limitCovers == HttpRequest::Limit::untilHeaders)
            QObject::connect(reply, &QNetworkReply::metaDataChanged, &timer, &QTimer::stop);
        timer.start(request.limit);
    }
    // A negative maximum means no cap, while 0 accepts only an empty body.
    if (request.maxAnswerBytes >= 0) {
        const qint64 cap = request.maxAnswerBytes;
        QObject::connect(
            reply, &QNetworkReply::downloadProgress, reply, [&tooLarge, reply, cap](qint64 received, qint64 total) {
                // With a cap of 1000, an announced total of 5000 aborts at the first progress
                // signal. An unknown total is reported as -1 and passes, so then the received
                // count decides. The flag keeps later signals from aborting again.
                if (tooLarge || (received <= cap && total <= cap))
                    return;
                tooLarge = true;
                reply->abort();
            });
    }
    if (abort)
        abort->setWhileInFlight([guarded = QPointer(reply)] {
            if (guarded)
                guarded->abort();
        });

    const bool ended = (co_await replyEnded(*reply)).toBool();
    if (abort)
        abort->setWhileInFlight({});
    // Gone with its session: neither the reply nor the session may be touched.
    if (!ended)
        co_return failed(HttpAnswer::Failure::cancelled);
    timer.stop();
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // The order sets which cause wins when several apply: the caller's abort first, then the size
    // cap, then the timeout. The first two return without status, headers or body.
    if (abort && abort->isAborted())
        co_return failed(HttpAnswer::Failure::cancelled);
    if (tooLarge)
        co_return failed(HttpAnswer::Failure::tooLarge);
    HttpAnswer answer = answerOf(*reply);
    // Aborting leaves an error on the reply, which answerOf has recorded as a transport failure;
    // the real cause replaces it here.
    if (timedOut)
        answer.failure = HttpAnswer::Failure::timedOut;
    answer.body = reply->readAll();
    co_return answer;
}

void QtHttpSession::closeIdleConnections()
{
    // Unlike clearAccessCache, this keeps the authentication data.
    if (_manager)
        _manager->clearConnectionCache();
}

bool QtHttpSession::isCached(const QUrl &url) const
{
    // Looks up only the stored metadata and does not check freshness, so an expired entry still
    // counts as cached.
    return _manager && _manager->cache() && _manager->cache()->metaData(url).isValid();
}

void QtHttpSession::removeCached(const QUrl &url)
{
    if (_manager && _manager->cache())
        _manager->cache()->remove(url);
}

} // namespace platform
