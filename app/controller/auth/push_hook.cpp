/*
 * Runs the push device step in the background and bounds it with a timer. start() creates a plain
 * QObject that stands for one run; the timer and runStep() both reach it through a QPointer, and
 * whichever gets to endRun() first schedules its deletion.
 */
#include "controller/auth/push_hook.h"

#include "platform/detach.h"
#include "platform/plugin_registry.h"
#include "platform/push_messaging_service.h"
#include "platform/timer.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <stdexcept>

#include <qcoro/qcorotask.h>

namespace corvantile {

namespace {

// Ends the run once: when the step finishes or fails, or when the limit passes first.
void endRun(const QPointer<QObject> &run, const std::exception_ptr &failure)
{
    if (!run)
        return;
    PushHook::ignoreFailure(failure);
    run->deleteLater();
}

// Parameters are taken by value so that the coroutine frame keeps the service alive while the step
// is suspended.
QCoro::Task<> runStep(std::shared_ptr<platform::PushMessagingService> service, bool signedIn, QPointer<QObject> run)
{
    std::exception_ptr failure;
    try {
        co_await service->syncDevice(signedIn);
    } catch (...) {
        failure = std::current_exception();
    }
    endRun(run, failure);
}

} // namespace

void PushHook::start(bool signedIn, std::chrono::milliseconds limit)
{
    auto service = platform::PluginRegistry::instance().find<platform::PushMessagingService>();
    if (!service || !service->isAvailable())
        return;
    QPointer<QObject> run = new QObject();
    // The limit doesn't cancel syncDevice(): a step that completes after the run was deleted
    // returns at endRun()'s null check.
    platform::Timer::once(
        run, limit, [run] { endRun(run, std::make_exception_ptr(std::runtime_error("push hook timed out"))); });
    // runStep catches every failure itself: nothing reaches detach's log.
    platform::detach(nullptr, runStep(std::move(service), signedIn, run));
}

void PushHook::ignoreFailure(const std::exception_ptr &failure) noexcept
{
    (void)failure;
}

} // namespace corvantile
