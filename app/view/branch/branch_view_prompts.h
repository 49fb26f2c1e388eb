#pragma once

#include "controller/branch/branch_prompts.h"

namespace corvantile {

// The screen's answers to what the branch workspace ask: the app's dialogs and sheets over the current navigator.
class BranchViewPrompts final : public BranchPrompts
{
public:
    BranchViewPrompts() = default;
    ~BranchViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static BranchViewPrompts &instance();

    void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen) override;
    QCoro::Task<bool> confirmOrganizationDeletion(
        QString title, QString message, QString cancelLabel, QString proceedLabel) override;
    QCoro::Task<std::optional<QString>> askCurrentPassword(
        QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel) override;
    std::function<void()> showBlockingProgress() override;
};

} // namespace corvantile
