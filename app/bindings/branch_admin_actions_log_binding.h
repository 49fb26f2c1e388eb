#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers lazy put of the managers' actions log controller.
class BranchAdminActionsLogBinding final : public platform::Binding
{
public:
    BranchAdminActionsLogBinding() = default;
    ~BranchAdminActionsLogBinding() override;
    BranchAdminActionsLogBinding(const BranchAdminActionsLogBinding &) = delete;
    BranchAdminActionsLogBinding &operator=(const BranchAdminActionsLogBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
