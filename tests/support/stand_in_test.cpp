#include "support/stand_in_test.h"

#include "controller/settings/locale_controller.h"
#include "platform/controller_registry.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

StandInTest::StandInTest() = default;

StandInTest::StandInTest(bool seedDemo, const std::function<void(devserver::ServerOptions &)> &configure)
{
    startStandIn(seedDemo, configure);
}

StandInTest::~StandInTest() = default;

void StandInTest::startStandIn(bool seedDemo, const std::function<void(devserver::ServerOptions &)> &configure)
{
    // The new server is constructed before the assignment drops an earlier one, so both exist for
    // a moment.
    _server = std::make_unique<DevServerFixture>(seedDemo, configure);
}

void StandInTest::clearControllers()
{
    platform::ControllerRegistry::instance().clear();
    // Deletes at once what was handed to deleteLater, without waiting for an event loop to come
    // round to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StandInTest::freshControllers()
{
    auto &registry = platform::ControllerRegistry::instance();
    registry.clear();
    registry.put(std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
}

void StandInTest::cleanup()
{
    clearControllers();
}

} // namespace testsupport

#include "moc_stand_in_test.cpp"
