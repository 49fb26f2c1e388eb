#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Lets whoever sent a request abort it; the answer then fails as cancelled. Aborting before the request leaves
// keeps it from leaving at all.
class HttpAbort final
{
public:
    void abort();
    [[nodiscard]] bool isAborted() const { return _aborted; }
    // Set by the network layer while the request is on its way.
    void setWhileInFlight(std::function<void()> abortNow) { _abortNow = std::move(abortNow); }

private:
    bool _aborted = false;
    std::function<void()> _abortNow;
};

// One part "file" of a multipart form, streamed from disk.
struct HttpFilePart
{
    QString path;
    // The Content-Disposition's filename, already quoted as it is sent.
    QByteArray quotedName;
    QByteArray contentType;
};

struct HttpRequest
{
    enum class Limit {
        wholeExchange,
        untilHeaders,
        // The exchange may last as long as data keeps coming; it fails after this long without any.
        whileIdle,
    };
    enum class Cache { standard, preferCache, networkOnly };

    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;
    std::optional<QByteArray> body;
    std::optional<HttpFilePart> file;
    // Zero: no time limit.
    std::chrono::milliseconds limit {0};
    Limit limitCovers = Limit::wholeExchange;
    // The exchange stops as soon as the declared or received size passes it; negative: no cap.
    qint64 maxAnswerBytes = -1;
    Cache cache = Cache::standard;
    bool cookies = true;
    std::shared_ptr<HttpAbort> abort;
};

struct HttpAnswer
{
    enum class Failure {
        none,
        // Aborted, or dropped with its session before it ended.
        cancelled,
        timedOut,
        tooLarge,
        unreadableFile,
        // The network layer reported an error; `failureText` says which. A status may have arrived all the same.
        transport,
    };

    Failure failure = Failure::none;
    QString failureText;
    // Zero when no HTTP status arrived.
    int status = 0;
    // As received, in order.
    HttpHeaders headers;
    QByteArray body;
    bool fromCache = false;
};

} // namespace platform
