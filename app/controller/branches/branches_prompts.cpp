/*
 * Gives each prompt an answer that asks nobody: the pickers complete without a choice, and the
 * deletion prompt drops its callback, so nothing counts as confirmed.
 */
#include "controller/branches/branches_prompts.h"

namespace corvantile {

BranchesPrompts::~BranchesPrompts() = default;

QCoro::Task<std::optional<BranchAdminFilterChoice>> BranchesPrompts::pickBranchAdminFilter(
    QList<BranchAdminUser>, std::optional<QString>)
{
    co_return std::nullopt;
}

void BranchesPrompts::confirmBranchDelete(const BranchItem &, const std::function<void()> &)
{ }

QCoro::Task<QVariant> BranchesPrompts::openBranchMapPicker(BranchMapPickerRequest)
{
    co_return QVariant();
}

} // namespace corvantile
