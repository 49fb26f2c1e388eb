#pragma once

#include <memory>
#include <string>

namespace devserver {

// A simulated attendance terminal on its own port: answers the local-network probe (POST /api with the
// "gettime" command) when the password matches the one the server stores for the terminal at this address.
class TerminalSimulator final
{
public:
    TerminalSimulator(const std::string &dbPath, std::string host, int port);
    ~TerminalSimulator();
    TerminalSimulator(const TerminalSimulator &) = delete;
    TerminalSimulator &operator=(const TerminalSimulator &) = delete;

    // Binds and serves on a background thread; gives the port. Throws std::runtime_error when it cannot bind.
    int start();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace devserver
