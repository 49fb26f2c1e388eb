#pragma once

#include <QObject>

namespace platform {

// Base of every screen controller. The registry starts it (onInit) and stops it (onClose); stopping also stops
// the controller's own Timers and Workers, so nothing it scheduled runs once it has been removed.
class Controller : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Controller)

public:
    explicit Controller(QObject *parent = nullptr);
    ~Controller() override;

    [[nodiscard]] bool isStarted() const { return _started; }
    [[nodiscard]] bool isClosed() const { return _closed; }

Q_SIGNALS:
    void started();
    void closed();

protected:
    virtual void onInit() { }
    virtual void onClose() { }

private:
    friend class ControllerRegistry;
    void _start();
    void _close();

    bool _started = false;
    bool _closed = false;
};

} // namespace platform
