#pragma once

#include <QVariant>

#include <coroutine>
#include <memory>
#include <optional>

namespace platform {

// A result that arrives later, awaited by one coroutine. Copies share the same result; complete() resumes the
// waiting coroutine right away, and later calls are ignored.
class PendingResult final
{
public:
    PendingResult();

    void complete(const QVariant &value = {});
    [[nodiscard]] bool isCompleted() const { return _state->value.has_value(); }

    [[nodiscard]] bool await_ready() const noexcept { return isCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { _state->waiter = waiter; }
    [[nodiscard]] QVariant await_resume() const { return _state->value.value_or(QVariant()); }

private:
    struct State
    {
        std::optional<QVariant> value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> _state;
};

} // namespace platform
