#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers reuses a registered profile controller and reloads it right after the binding returns; registers a new one
// lazily otherwise (it loads when it starts).
class MeProfileBinding final : public platform::Binding
{
public:
    MeProfileBinding() = default;
    ~MeProfileBinding() override;
    MeProfileBinding(const MeProfileBinding &) = delete;
    MeProfileBinding &operator=(const MeProfileBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
