#pragma once

#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace bench {

// Runs a task on a nested event loop until it ends and rethrows what it threw (QCoro::waitFor would not).
inline void runTask(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    auto runner
        = [](QCoro::Task<> inner, bool &finished, std::exception_ptr &failure, QEventLoop &waiting) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
        waiting.quit();
    };
    auto running = runner(std::move(task), done, error, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

// The same for a task with a result.
template <typename T> T runTask(QCoro::Task<T> task)
{
    std::optional<T> result;
    runTask([](QCoro::Task<T> inner, std::optional<T> &out) -> QCoro::Task<> {
        out.emplace(co_await std::move(inner));
    }(std::move(task), result));
    return std::move(*result);
}

} // namespace bench
