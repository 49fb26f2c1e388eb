#pragma once

#include <memory>
#include <string>

namespace devserver {

struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0; // 0 picks a free port
    std::string dbPath;
    bool seedDemo = false;
    bool reset = false;
};

// The stand-in API server. start() binds and serves on a background thread; wait() blocks until stop().
class DevServer final
{
public:
    explicit DevServer(ServerOptions options);
    ~DevServer();
    DevServer(const DevServer &) = delete;
    DevServer &operator=(const DevServer &) = delete;

    // Returns the bound port; throws std::runtime_error when the address cannot be bound.
    int start();
    void wait();
    void stop();
    [[nodiscard]] int port() const;
    [[nodiscard]] std::string baseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace devserver
