#include "host_start.h"
#include "main_host_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareHostApplication();
    MainHostWindow window;
    startHost(window);
    return QApplication::exec();
}
