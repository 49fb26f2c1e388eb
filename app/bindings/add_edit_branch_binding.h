#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers the branch form: edit when the argument is a branch, otherwise create; one still registered serves again.
class AddEditBranchBinding final : public platform::Binding
{
public:
    AddEditBranchBinding() = default;
    ~AddEditBranchBinding() override;
    AddEditBranchBinding(const AddEditBranchBinding &) = delete;
    AddEditBranchBinding &operator=(const AddEditBranchBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
