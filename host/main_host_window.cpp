/*
 * Builds an empty main window with a fixed object name.
 */
#include "main_host_window.h"

using namespace Qt::StringLiterals;

MainHostWindow::MainHostWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"mainHostWindow"_s);
}

#include "moc_main_host_window.cpp"
