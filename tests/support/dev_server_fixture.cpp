#include "support/dev_server_fixture.h"

#include "support/test_clock.h"

using namespace Qt::StringLiterals;

namespace testsupport {

DevServerFixture::DevServerFixture(bool seedDemo)
    : DevServerFixture(seedDemo, {})
{ }

DevServerFixture::DevServerFixture(bool seedDemo, const std::function<void(devserver::ServerOptions &)> &configure)
{
    devserver::ServerOptions options;
    options.dbPath = dbPath().toStdString();
    options.seedDemo = seedDemo;
    // Throwaway databases: cheap password hashes keep every test program fast.
    options.passwordHashIterations = 1000;
    options.clock = TestClock::serverSource();
    TestClock::pin();
    // Runs after the defaults are set, so a test can override any of them, and before the server
    // is built, so its changes take effect.
    if (configure)
        configure(options);
    _options = options;
    _server = std::make_unique<devserver::DevServer>(options);
    // The port in use is known only once start() returns; baseUrl() and restart() depend on it.
    _port = _server->start();
}

void DevServerFixture::stop()
{
    // Makes a second stop() harmless, and lets restart() call stop() whether or not the server is
    // running.
    if (!_server)
        return;
    _server->stop();
    _server.reset();
}

void DevServerFixture::restart()
{
    stop();
    // Starts from the saved options but reuses the earlier port, so clients keep their base URL.
    // Seeding and reset are off so that the rows written before the outage survive.
    devserver::ServerOptions options = _options;
    options.port = _port;
    options.seedDemo = false;
    options.reset = false;
    _server = std::make_unique<devserver::DevServer>(options);
    _server->start();
}

// Members are destroyed in reverse order, so the server goes before the temporary directory that
// holds its database.
DevServerFixture::~DevServerFixture() = default;

QString DevServerFixture::baseUrl() const
{
    // Built from saved values, so it stays valid while the server is stopped.
    return u"http://%1:%2"_s.arg(QString::fromStdString(_options.host)).arg(_port);
}

int DevServerFixture::port() const
{
    return _port;
}

QString DevServerFixture::dbPath() const
{
    return _dir.filePath(u"devserver.db"_s);
}

const devserver::ServerClock &DevServerFixture::clock() const
{
    return _server->clock();
}

bool DevServerFixture::hasRoute(const std::string &method, const std::string &path) const
{
    return _server->hasRoute(method, path);
}

std::vector<devserver::RecordedRequest> DevServerFixture::recordedRequests() const
{
    return _server->recordedRequests();
}

std::optional<devserver::RecordedRequest> DevServerFixture::lastRequest(
    const std::string &method, const std::string &path) const
{
    // Works on a copy of the list and searches it from the end, so the newest match wins. Both
    // method and path must match exactly.
    const auto requests = _server->recordedRequests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->method == method && it->path == path)
            return *it;
    return std::nullopt;
}

nlohmann::ordered_json DevServerFixture::lastRequestJson(const std::string &method, const std::string &path) const
{
    const auto request = lastRequest(method, path);
    // Parsing with exceptions off lets a test inspect a malformed body instead of being ended by a
    // parse error.
    return request ? nlohmann::ordered_json::parse(request->body, nullptr, false) : nlohmann::ordered_json();
}

std::size_t DevServerFixture::delayedAnswersWritten() const
{
    return _server->delayedAnswersWritten();
}

void DevServerFixture::clearRecordedRequests()
{
    _server->clearRecordedRequests();
}

} // namespace testsupport
