/*
 * Sets up a QApplication for benchmarks that build client widgets: the platform is picked inside
 * the base-class initializer, then fonts and the locale controller are put in place.
 */
#include "client_looks_application.h"

#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"

#include "platform/controller_registry.h"

namespace bench {

int &offscreenUnlessDisplayed(int &argc)
{
    // Qt reads QT_QPA_PLATFORM while the application is being constructed, so this must run before
    // the QApplication constructor.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

void useClientLooks()
{
    corvantile::loadAppFonts();
    platform::ControllerRegistry::instance().put(
        std::make_unique<corvantile::LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
}

ClientLooksApplication::ClientLooksApplication(int &argc, char **argv)
    : QApplication(offscreenUnlessDisplayed(argc), argv)
{
    useClientLooks();
}

ClientLooksApplication::~ClientLooksApplication()
{
    platform::ControllerRegistry::instance().clear();
}

} // namespace bench
