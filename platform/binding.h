#pragma once

#include <QVariant>

namespace platform {

// Registers the controllers of a route, right before its page is built. One binding may serve several routes.
class Binding
{
public:
    Binding() = default;
    virtual ~Binding();
    Binding(const Binding &) = delete;
    Binding &operator=(const Binding &) = delete;

    virtual void dependencies(const QVariant &argument) = 0;
};

} // namespace platform
