// The client's start as its host runs it, linked as the client is, with each step marked.
#include "first_paint.h"

#include "host_start.h"
#include "main.h"
#include "main_host_window.h"
#include "register_native_services.h"

#include "platform/font_configuration_load.h"

#include <QStandardPaths>

int main(int argc, char *argv[])
{
    startup::mark("main");
    platform::startFontConfigurationLoad();
    startup::FirstPaintApplication application(argc, argv);
    startup::mark("application");
    // Keep the user's real data folders out of it.
    QStandardPaths::setTestModeEnabled(true);
    prepareHostApplication();
    MainHostWindow window;
    registerNativeServices();
    startup::mark("registered");
    corvantile::startApp(window);
    startup::mark("started");
    return QApplication::exec();
}
