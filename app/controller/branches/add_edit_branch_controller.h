#pragma once

#include "model/branches/branch_item.h"

#include "platform/controller.h"

#include <optional>

namespace corvantile {

// The branch form: edits the given branch, or creates one when none is given.
class AddEditBranchController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEditBranchController)

public:
    explicit AddEditBranchController(std::optional<BranchItem> branch, QObject *parent = nullptr);
    ~AddEditBranchController() override;

    [[nodiscard]] const std::optional<BranchItem> &branch() const { return _branch; }
    [[nodiscard]] bool isEditing() const { return _branch.has_value(); }

private:
    std::optional<BranchItem> _branch;
};

} // namespace corvantile
