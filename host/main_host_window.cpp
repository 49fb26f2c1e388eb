#include "main_host_window.h"

MainHostWindow::MainHostWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainHostWindow"));
}
