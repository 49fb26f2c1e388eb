#pragma once

#include "controller/settings/settings_prompts.h"

namespace corvantile {

// The screen's answers to what the settings pages ask: the app's dialogs and sheets over the current navigator.
class SettingsViewPrompts final : public SettingsPrompts
{
public:
    SettingsViewPrompts() = default;
    ~SettingsViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static SettingsViewPrompts &instance();

    QCoro::Task<std::optional<MonthChoice>> pickEmployeeOfMonthMonth(
        int year, int month, CivilDate organisationMonthStart) override;
    QCoro::Task<std::optional<bool>> askRuleDeletion(QString title, QString message) override;
};

} // namespace corvantile
