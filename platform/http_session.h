#pragma once

#include "platform/http_exchange.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace platform {

// A connection pool with its own cookies and, when asked, a disk cache; made by `makeHttpSession()`
// (platform/network_kit.h).
class HttpSession
{
public:
    enum class Redirects {
        // Followed unless they lead from HTTPS to HTTP.
        safe,
        // Followed within the same scheme, host and port only.
        sameOrigin,
        none,
    };

    struct Options
    {
        Redirects redirects = Redirects::safe;
        // Straight to the address, never through a proxy.
        bool direct = false;
        // Empty: nothing is cached on disk.
        QString cacheDirectory;
        qint64 cacheBytes = 0;
        // Its network objects live under the application object, so that they go before Qt's own teardown.
        bool underApplication = false;
    };

    HttpSession() = default;
    virtual ~HttpSession() = default;
    HttpSession(const HttpSession &) = delete;
    HttpSession &operator=(const HttpSession &) = delete;

    // Never throws: every failure is in the answer. When the session goes first, the answer is `cancelled`.
    [[nodiscard]] virtual QCoro::Task<HttpAnswer> send(HttpRequest request) = 0;
    // Closes the idle keep-alive connections.
    virtual void closeIdleConnections() = 0;
    [[nodiscard]] virtual bool isCached(const QUrl &url) const = 0;
    virtual void removeCached(const QUrl &url) = 0;
};

} // namespace platform
