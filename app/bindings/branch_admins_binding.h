#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers lazy put of the branch administrators controller.
class BranchAdminsBinding final : public platform::Binding
{
public:
    BranchAdminsBinding() = default;
    ~BranchAdminsBinding() override;
    BranchAdminsBinding(const BranchAdminsBinding &) = delete;
    BranchAdminsBinding &operator=(const BranchAdminsBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
