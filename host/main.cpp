/*
 * Runs the host: font loading starts before the QApplication exists, and the window must outlive
 * the event loop.
 */
#include "host_start.h"
#include "main_host_window.h"

#include "platform/font_configuration_load.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::startFontConfigurationLoad();
    QApplication application(argc, argv);
    prepareHostApplication();
    MainHostWindow window;
    startHost(window);
    return QApplication::exec();
}
