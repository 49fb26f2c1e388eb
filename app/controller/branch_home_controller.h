#pragma once

#include "model/branch_item.h"

#include "platform/controller.h"

namespace corvantile {

// The branch workspace: while open it is the one holder of the current branch.
class BranchHomeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchHomeController)

public:
    explicit BranchHomeController(BranchItem branch, QObject *parent = nullptr);
    ~BranchHomeController() override;

    [[nodiscard]] const BranchItem &branch() const { return _branch; }

private:
    BranchItem _branch;
};

} // namespace corvantile
