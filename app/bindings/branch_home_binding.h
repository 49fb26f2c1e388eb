#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers only for a branch argument: a new profile controller, then a fresh workspace controller for that branch;
// nothing otherwise.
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
