#include "platform/refresh_runner.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

namespace platform {

Q_LOGGING_CATEGORY(lcRefresh, "corvantile.refresh")

RefreshRunner::RefreshRunner(RefreshAction action, QObject *parent)
    : QObject(parent)
    , _action(std::move(action))
{ }

RefreshRunner::~RefreshRunner() = default;

bool RefreshRunner::start()
{
    if (_running || !_action)
        return false;
    _running = true;
    Q_EMIT runningChanged(true);
    (void)_run();
    return true;
}

QCoro::Task<> RefreshRunner::_run()
{
    QPointer self(this);
    // The frame keeps its own copy: the work's closure must outlive the runner if the page goes first.
    const RefreshAction action = _action;
    try {
        co_await action();
    } catch (const std::exception &error) {
        qCWarning(lcRefresh) << "refresh failed:" << error.what();
    } catch (...) {
        qCWarning(lcRefresh) << "refresh failed";
    }
    if (!self)
        co_return;
    _running = false;
    Q_EMIT runningChanged(false);
}

} // namespace platform

#include "moc_refresh_runner.cpp"
