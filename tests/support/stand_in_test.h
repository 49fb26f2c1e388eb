#pragma once

#include "support/dev_server_fixture.h"

#include <QObject>

#include <functional>
#include <memory>

namespace testsupport {

// The base of a test class whose functions talk to the stand-in server. initTestCase() (or init(), for a fresh
// one each function) starts it with startStandIn(), or the base's constructor does for a class whose members
// reach it as they are made. After each function the controllers it opened are cleared; a class's own cleanup()
// replaces the one here and calls clearControllers() where it needs it. The stand-in lives as long as the object
// or until the next startStandIn(), so that a program run once per machine zone keeps one made with the object.
class StandInTest : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StandInTest)

public:
    ~StandInTest() override;

protected:
    StandInTest();
    explicit StandInTest(bool seedDemo, const std::function<void(devserver::ServerOptions &)> &configure = {});

    // A stand-in with a fresh database, optionally seeded with the demo data, in place of any earlier one.
    void startStandIn(bool seedDemo = true, const std::function<void(devserver::ServerOptions &)> &configure = {});
    // The controllers of the registry and the widgets they left to be deleted later.
    static void clearControllers();
    // The registry as a function starts: no controller but the interface language's.
    static void freshControllers();

    std::unique_ptr<DevServerFixture> _server;

protected Q_SLOTS:
    void cleanup();
};

} // namespace testsupport
