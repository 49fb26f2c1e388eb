#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers lazy put of the branch list controller.
class BranchesBinding final : public platform::Binding
{
public:
    BranchesBinding() = default;
    ~BranchesBinding() override;
    BranchesBinding(const BranchesBinding &) = delete;
    BranchesBinding &operator=(const BranchesBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
