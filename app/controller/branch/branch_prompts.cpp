#include "controller/branch/branch_prompts.h"

namespace corvantile {

BranchPrompts::~BranchPrompts() = default;

// By value for the answers that keep what they are given; the default keeps nothing.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BranchPrompts::pickBranch(QList<BranchItem>, QString, std::function<void(const BranchItem &)>)
{ }

QCoro::Task<bool> BranchPrompts::confirmOrganizationDeletion(QString, QString, QString, QString)
{
    co_return false;
}

QCoro::Task<std::optional<QString>> BranchPrompts::askCurrentPassword(QString, QString, QString, QString)
{
    co_return std::nullopt;
}

std::function<void()> BranchPrompts::showBlockingProgress()
{
    return [] {};
}

} // namespace corvantile
