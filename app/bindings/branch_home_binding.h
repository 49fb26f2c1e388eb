#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers only for a branch argument: a new profile controller, a fresh workspace, the roster and the task board
// over it, then a fresh home controller for that branch; nothing otherwise.
class BranchHomeBinding final : public platform::Binding
{
public:
    BranchHomeBinding() = default;
    ~BranchHomeBinding() override;
    BranchHomeBinding(const BranchHomeBinding &) = delete;
    BranchHomeBinding &operator=(const BranchHomeBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
