#pragma once

#include "server_clock.h"

#include <memory>
#include <string>

namespace devserver {

// A simulated attendance terminal on its own port: answers the local-network probe (POST /api with the
// "gettime" command) when the password matches the one the server stores for the terminal at this address.
class TerminalSimulator final
{
public:
    // Reads the time from the server's clock, which must outlive it.
    TerminalSimulator(const std::string &dbPath, std::string host, int port, const ServerClock &clock);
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
