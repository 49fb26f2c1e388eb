#include "support/dev_server_fixture.h"

namespace testsupport {

DevServerFixture::DevServerFixture(bool seedDemo)
{
    devserver::ServerOptions options;
    options.dbPath = dbPath().toStdString();
    options.seedDemo = seedDemo;
    // Throwaway databases: cheap password hashes keep every test program fast.
    options.passwordHashIterations = 1000;
    _server = std::make_unique<devserver::DevServer>(options);
    _server->start();
}

DevServerFixture::~DevServerFixture() = default;

QString DevServerFixture::baseUrl() const
{
    return QString::fromStdString(_server->baseUrl());
}

int DevServerFixture::port() const
{
    return _server->port();
}

QString DevServerFixture::dbPath() const
{
    return _dir.filePath(QStringLiteral("devserver.db"));
}

} // namespace testsupport
