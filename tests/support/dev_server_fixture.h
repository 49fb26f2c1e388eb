#pragma once

#include "dev_server.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The stand-in server on a free local port with a fresh database, optionally seeded with the demo data.
// It and the client's platform::Clock both read TestClock.
class DevServerFixture final
{
public:
    explicit DevServerFixture(bool seedDemo = true);
    // With options changed before the server starts (recordRequests, omittedRoutes, ...).
    DevServerFixture(bool seedDemo, const std::function<void(devserver::ServerOptions &)> &configure);
    ~DevServerFixture();
    DevServerFixture(const DevServerFixture &) = delete;
    DevServerFixture &operator=(const DevServerFixture &) = delete;

    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] int port() const;
    [[nodiscard]] QString dbPath() const;
    [[nodiscard]] const devserver::ServerClock &clock() const;
    // Whether the stand-in's router has a route for the method whose pattern matches the whole path.
    [[nodiscard]] bool hasRoute(const std::string &method, const std::string &path) const;

    // With recordRequests: every request so far, and the last one with this method and path.
    [[nodiscard]] std::vector<devserver::RecordedRequest> recordedRequests() const;
    [[nodiscard]] std::optional<devserver::RecordedRequest> lastRequest(
        const std::string &method, const std::string &path) const;
    // The JSON body of that last request, keys in the order sent; null when there is none, discarded when not JSON.
    [[nodiscard]] nlohmann::ordered_json lastRequestJson(const std::string &method, const std::string &path) const;
    void clearRecordedRequests();
    // Answers held back by a delay option that have been written out in full.
    [[nodiscard]] std::size_t delayedAnswersWritten() const;

    // An outage: the port refuses every connection until restart(), which serves the same database on it again.
    void stop();
    void restart();

private:
    QTemporaryDir _dir;
    devserver::ServerOptions _options;
    int _port = 0;
    std::unique_ptr<devserver::DevServer> _server;
};

} // namespace testsupport
