#pragma once

#include "platform/observable_base.h"

#include <utility>

namespace platform {

// A value that tells when it changes. Reading it inside a view's build() subscribes that view to it.
// set() notifies only when the new value differs; update() edits in place and always notifies.
template <typename T> class Observable final : public ObservableBase
{
public:
    explicit Observable(T initial = T {}, QObject *parent = nullptr)
        : ObservableBase(parent)
        , _value(std::move(initial))
    { }

    [[nodiscard]] const T &get() const
    {
        _noteRead();
        return _value;
    }
    [[nodiscard]] const T &operator()() const { return get(); }
    // Reads without subscribing the view being built.
    [[nodiscard]] const T &peek() const { return _value; }

    void set(T value)
    {
        if (_value == value)
            return;
        _value = std::move(value);
        Q_EMIT changed();
    }

    template <typename Edit> void update(Edit &&edit)
    {
        std::forward<Edit>(edit)(_value);
        Q_EMIT changed();
    }

    void refresh() { Q_EMIT changed(); }

private:
    T _value {};
};

} // namespace platform
