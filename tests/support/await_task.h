#pragma once

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace testsupport {

// Runs `body` on a nested event loop until it ends; rethrows what it threw.
// Throws std::runtime_error after `limitMs`, so a hung request fails the test instead of the run.
inline void runToEnd(const std::function<QCoro::Task<>()> &body, int limitMs)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await body();
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
}

// Runs a task to its end and returns its value, or rethrows its exception (see runToEnd).
template <typename T> T awaitTask(QCoro::Task<T> task, int limitMs = 20'000)
{
    if constexpr (std::is_void_v<T>) {
        runToEnd([&]() -> QCoro::Task<> { co_await std::move(task); }, limitMs);
    } else {
        std::optional<T> result;
        runToEnd([&]() -> QCoro::Task<> { result.emplace(co_await std::move(task)); }, limitMs);
        return std::move(*result);
    }
}

} // namespace testsupport
