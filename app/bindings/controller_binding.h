#pragma once

#include "platform/binding.h"
#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

enum class BindingMode {
    // Registered on first use; a controller already registered stays.
    lazy,
    // A new controller on every opening of the route, in place of one already registered.
    fresh,
    // A new controller only when none is registered.
    ifAbsent,
};

// The binding of a route whose only dependency is one controller made without arguments.
template <typename C, BindingMode mode> class ControllerBinding final : public platform::Binding
{
public:
    ControllerBinding() = default;
    ~ControllerBinding() override = default;
    ControllerBinding(const ControllerBinding &) = delete;
    ControllerBinding &operator=(const ControllerBinding &) = delete;

    void dependencies(const QVariant &) override
    {
        platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
        if constexpr (mode == BindingMode::lazy)
            registry.lazyPut<C>();
        else if constexpr (mode == BindingMode::fresh)
            registry.putFresh(std::make_unique<C>());
        else if (!registry.isRegistered<C>())
            registry.put(std::make_unique<C>());
    }
};

} // namespace corvantile
