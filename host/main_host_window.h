#pragma once

#include <QMainWindow>

// The host's window: holds no state of its own; the application library fills it.
class MainHostWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainHostWindow)

public:
    explicit MainHostWindow(QWidget *parent = nullptr);
};
