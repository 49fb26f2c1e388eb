#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

using namespace Qt::StringLiterals;

class DevServerFixture;

// What a service test needs around the API client: a fresh default box, the client pointed at a server,
// and 401 navigation counted instead of performed. Everything is restored on destruction.
class ApiTestEnvironment final
{
public:
    explicit ApiTestEnvironment(const QString &baseUrl);
    ~ApiTestEnvironment();
    ApiTestEnvironment(const ApiTestEnvironment &) = delete;
    ApiTestEnvironment &operator=(const ApiTestEnvironment &) = delete;

    // signInAsDemo: the first demo account of the role, session stored; returns the token.
    QString signInAs(const DevServerFixture &server, const std::string &role);

    [[nodiscard]] int unauthorizedNavigations() const { return _navigations; }
    void setCurrentRoute(const QString &route) { _route = route; }

private:
    QTemporaryDir _dir;
    int _navigations = 0;
    QString _route = u"/branches"_s;
};

} // namespace testsupport
