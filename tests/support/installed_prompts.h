#pragma once

#include <type_traits>

namespace corvantile {
class AttendancePrompts;
class AuthPrompts;
class BranchPrompts;
class BranchesPrompts;
class CommonPrompts;
class EmployeesPrompts;
class FingerprintPrompts;
class LeavesPrompts;
class NotificationsPrompts;
class PayrollPrompts;
class SettingsPrompts;
class TasksPrompts;
} // namespace corvantile

namespace testsupport {

// The answers installed for each area's prompts at one moment.
struct PromptSet
{
    corvantile::AttendancePrompts *attendance = nullptr;
    corvantile::AuthPrompts *auth = nullptr;
    corvantile::BranchPrompts *branch = nullptr;
    corvantile::BranchesPrompts *branches = nullptr;
    corvantile::CommonPrompts *common = nullptr;
    corvantile::EmployeesPrompts *employees = nullptr;
    corvantile::FingerprintPrompts *fingerprint = nullptr;
    corvantile::LeavesPrompts *leaves = nullptr;
    corvantile::NotificationsPrompts *notifications = nullptr;
    corvantile::PayrollPrompts *payroll = nullptr;
    corvantile::SettingsPrompts *settings = nullptr;
    corvantile::TasksPrompts *tasks = nullptr;
};

// The answers installed now.
[[nodiscard]] PromptSet installedPrompts();

// Installs the answers for one area's prompts when they answer them. Only the areas the answers derive from need
// to be known where this is used.
template <typename Area, typename Answers> void installIfAnswered(Answers *answers)
{
    if constexpr (std::is_base_of_v<Area, Answers>)
        Area::install(answers);
}

// Installs the answers for each area's prompts they derive from; returns what every area had before.
template <typename Answers> PromptSet installPrompts(Answers *answers)
{
    const PromptSet before = installedPrompts();
    installIfAnswered<corvantile::AttendancePrompts>(answers);
    installIfAnswered<corvantile::AuthPrompts>(answers);
    installIfAnswered<corvantile::BranchPrompts>(answers);
    installIfAnswered<corvantile::BranchesPrompts>(answers);
    installIfAnswered<corvantile::CommonPrompts>(answers);
    installIfAnswered<corvantile::EmployeesPrompts>(answers);
    installIfAnswered<corvantile::FingerprintPrompts>(answers);
    installIfAnswered<corvantile::LeavesPrompts>(answers);
    installIfAnswered<corvantile::NotificationsPrompts>(answers);
    installIfAnswered<corvantile::PayrollPrompts>(answers);
    installIfAnswered<corvantile::SettingsPrompts>(answers);
    installIfAnswered<corvantile::TasksPrompts>(answers);
    return before;
}

// Puts back what installPrompts returned.
void installPrompts(const PromptSet &set);

// Installs the answers while it lives.
template <typename Answers> class PromptsScope
{
public:
    explicit PromptsScope(Answers *answers)
        : _before(installPrompts(answers))
    { }
    ~PromptsScope() { installPrompts(_before); }
    PromptsScope(const PromptsScope &) = delete;
    PromptsScope &operator=(const PromptsScope &) = delete;

private:
    PromptSet _before;
};

} // namespace testsupport
