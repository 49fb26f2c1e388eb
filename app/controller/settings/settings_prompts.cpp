/*
 * Default answers for the settings prompts: both coroutines finish at once with nullopt, the same
 * result as a press outside the dialog.
 */
#include "controller/settings/settings_prompts.h"

namespace corvantile {

SettingsPrompts::~SettingsPrompts() = default;

QCoro::Task<std::optional<SettingsPrompts::MonthChoice>> SettingsPrompts::pickEmployeeOfMonthMonth(int, int, CivilDate)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> SettingsPrompts::askRuleDeletion(QString, QString)
{
    co_return std::nullopt;
}

} // namespace corvantile
