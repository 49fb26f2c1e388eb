// The start-up benchmark's baseline: a bare Qt Widgets window of the client's size, linked to Qt Widgets alone.
#include "first_paint.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    startup::mark("main");
    startup::FirstPaintApplication application(argc, argv);
    startup::mark("application");
    QMainWindow window;
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
