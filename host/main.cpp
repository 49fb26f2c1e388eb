#include "main.h"
#include "main_host_window.h"
#include "register_native_services.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Names the user's data and cache folders (…/corvantile).
    QApplication::setApplicationName(QStringLiteral("corvantile"));
    QApplication::setQuitOnLastWindowClosed(true);
    MainHostWindow window;
    registerNativeServices();
    corvantile::startApp(window);
    return QApplication::exec();
}
