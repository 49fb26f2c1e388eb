#pragma once

#include "dev_server.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The stand-in server on a free local port with a fresh database, optionally seeded with the demo data.
class DevServerFixture final
{
public:
    explicit DevServerFixture(bool seedDemo = true);
    ~DevServerFixture();
    DevServerFixture(const DevServerFixture &) = delete;
    DevServerFixture &operator=(const DevServerFixture &) = delete;

    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] int port() const;
    [[nodiscard]] QString dbPath() const;

private:
    QTemporaryDir _dir;
    std::unique_ptr<devserver::DevServer> _server;
};

} // namespace testsupport
