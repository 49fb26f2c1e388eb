#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace corvantile {

// The value of a finished request, or its failure; lets a screen start several requests, wait for all of them
// and only then decide, without leaving one running when another fails.
template <typename T> struct Settled
{
    std::optional<T> value;
    std::exception_ptr failure;
};

template <typename T> QCoro::Task<Settled<T>> settle(QCoro::Task<T> task)
{
    Settled<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

} // namespace corvantile
