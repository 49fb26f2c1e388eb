#pragma once

#include <QTemporaryDir>

#include <string>

namespace testsupport {

class DevServerFixture;

// The App's API client pointed at a stand-in server, with a throwaway key-value box for the session.
class AppSession final
{
public:
    explicit AppSession(const DevServerFixture &server);
    ~AppSession();
    AppSession(const AppSession &) = delete;
    AppSession &operator=(const AppSession &) = delete;

    // signInAsDemo with this session's server.
    void signInAs(const std::string &role);

private:
    const DevServerFixture &_server;
    QTemporaryDir _dir;
};

// Adds a branch to the demo organisation and `count` active employees to it, written straight into the
// stand-in's database (numbers "<prefix>0001", ...). Gives the branch id.
std::string addBranchWithStaff(const DevServerFixture &server, int count, const std::string &prefix = "S");

} // namespace testsupport
