#pragma once

#include "controller/branches/branches_prompts.h"

namespace corvantile {

// The screen's answers to what the branch and administrator pages ask: the app's dialogs and sheets over the current
// navigator.
class BranchesViewPrompts final : public BranchesPrompts
{
public:
    BranchesViewPrompts() = default;
    ~BranchesViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static BranchesViewPrompts &instance();

    QCoro::Task<std::optional<BranchAdminFilterChoice>> pickBranchAdminFilter(
        QList<BranchAdminUser> admins, std::optional<QString> error) override;
    void confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed) override;
    QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request) override;
};

} // namespace corvantile
