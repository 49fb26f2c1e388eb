/*
 * Splits start-up in two: prepareHostApplication() must run first, because registering the secret
 * store reads the application name.
 */
#include "host_start.h"

#include "main.h"
#include "main_host_window.h"
#include "register_native_services.h"

#include <QApplication>

using namespace Qt::StringLiterals;

void prepareHostApplication()
{
    QApplication::setApplicationName(u"corvantile"_s);
    QApplication::setQuitOnLastWindowClosed(true);
}

void startHost(MainHostWindow &window)
{
    registerNativeServices();
    corvantile::startApp(window);
}
