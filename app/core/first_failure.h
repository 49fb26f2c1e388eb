#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <utility>

namespace corvantile {

// Asks sent at once are awaited one after another through this, so that each runs to its end: the ask's answer, or
// an empty one with its failure kept in `failure` unless an earlier ask of the same load failed first.
template <typename T> QCoro::Task<T> answerOrFirstFailure(QCoro::Task<T> ask, std::exception_ptr &failure)
{
    try {
        co_return co_await std::move(ask);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    co_return T {};
}

} // namespace corvantile
