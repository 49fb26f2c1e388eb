#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers the administrators controller that the form looks up (when none is registered), then the form for the
// administrator of the argument.
class AddBranchAdminBinding final : public platform::Binding
{
public:
    AddBranchAdminBinding() = default;
    ~AddBranchAdminBinding() override;
    AddBranchAdminBinding(const AddBranchAdminBinding &) = delete;
    AddBranchAdminBinding &operator=(const AddBranchAdminBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
