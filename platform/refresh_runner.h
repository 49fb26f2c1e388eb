#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

namespace platform {

// Starts the awaited work of a refresh.
using RefreshAction = std::function<QCoro::Task<>()>;

// Runs one refresh at a time: a start while one runs does nothing. A failure of the work ends the run like a
// success (it is logged; the work shows its own messages). A page that rebuilds keeps its runner, so a list built
// again during a refresh still shows it.
class RefreshRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefreshRunner)

public:
    explicit RefreshRunner(RefreshAction action, QObject *parent = nullptr);
    ~RefreshRunner() override;

    // False when a refresh was already running.
    bool start();
    [[nodiscard]] bool isRunning() const { return _running; }

Q_SIGNALS:
    void runningChanged(bool running);

private:
    QCoro::Task<> _run();

    RefreshAction _action;
    bool _running = false;
};

} // namespace platform
