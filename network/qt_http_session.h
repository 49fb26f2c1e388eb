#pragma once

#include "platform/http_session.h"

#include <QPointer>

class QNetworkAccessManager;

namespace platform {

// An HTTP session over one QNetworkAccessManager, made when the first request leaves.
class QtHttpSession final : public HttpSession
{
public:
    explicit QtHttpSession(Options options);
    // The manager goes with deleteLater, so that nothing is deleted inside one of its own signals.
    ~QtHttpSession() override;
    QtHttpSession(const QtHttpSession &) = delete;
    QtHttpSession &operator=(const QtHttpSession &) = delete;

    [[nodiscard]] QCoro::Task<HttpAnswer> send(HttpRequest request) override;
    void closeIdleConnections() override;
    [[nodiscard]] bool isCached(const QUrl &url) const override;
    void removeCached(const QUrl &url) override;

private:
    [[nodiscard]] QNetworkAccessManager &_network();

    Options _options;
    QPointer<QNetworkAccessManager> _manager;
};

} // namespace platform
