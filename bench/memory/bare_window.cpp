// The memory benchmark's baseline: a bare Qt Widgets window of the client's size, linked to Qt Widgets alone,
// measured once it has painted.
#include "resident_memory.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1280, 720);
    window.show();
    QTimer::singleShot(500, &application, [] {
        memory::printResident();
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
