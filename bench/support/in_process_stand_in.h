#pragma once

#include "dev_server.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace bench {

// The stand-in server in this process on a free port, its database and the client's key-value store in one
// scratch folder, and the client pointed at it. Demo-seeded with cheap password hashes unless told otherwise.
class InProcessStandIn final
{
public:
    InProcessStandIn();
    ~InProcessStandIn();
    InProcessStandIn(const InProcessStandIn &) = delete;
    InProcessStandIn &operator=(const InProcessStandIn &) = delete;

    // Changed before start().
    devserver::ServerOptions options;

    // Starts the server, opens the client's store and points the client at the server.
    void start();
    // Keeps a session for this token as a sign-in would.
    void signInClient(const std::string &token);

    [[nodiscard]] std::string dbPath() const { return options.dbPath; }
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] const devserver::ServerClock &clock() const;
    [[nodiscard]] devserver::DevServer &server() { return *_server; }

private:
    QTemporaryDir _dir;
    std::unique_ptr<devserver::DevServer> _server;
};

} // namespace bench
