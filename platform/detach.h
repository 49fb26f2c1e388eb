#pragma once

#include <QObject>
#include <QPointer>

#include <exception>

#include <qcoro/qcorotask.h>

namespace platform {

// Logs a failure that reached a detached task, naming the object it ran for (none: nullptr).
void logDetachedFailure(const QObject *context, const std::exception_ptr &failure);

namespace detail {

template <typename T> QCoro::Task<> runDetached(QPointer<const QObject> context, bool hadContext, QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        logDetachedFailure(hadContext ? context.data() : nullptr, std::current_exception());
    }
}

} // namespace detail

// Lets an eager task run on without an awaiter. An exception that escapes it is caught and logged instead of
// being dropped silently; context names the object the task runs for in that log line.
template <typename T> void detach(const QObject *context, QCoro::Task<T> task)
{
    (void)detail::runDetached(QPointer<const QObject>(context), context != nullptr, std::move(task));
}

} // namespace platform
