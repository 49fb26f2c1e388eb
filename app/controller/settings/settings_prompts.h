#pragma once

#include "controller/common_prompts.h"
#include "controller/prompt_seam.h"
#include "core/civil_date.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the settings pages ask of the screen without building a widget: the view layer answers by default
// (SettingsViewPrompts), a test installs its own answers and restores the default.
class SettingsPrompts : public PromptSeam<SettingsPrompts>
{
public:
    SettingsPrompts() = default;
    virtual ~SettingsPrompts();

    using MonthChoice = CommonPrompts::MonthChoice;

    // The employee of the month's month picker: the years 2020 up to the organisation's current month, which it never
    // passes; opened on year and month. Not answered by default: nothing.
    virtual QCoro::Task<std::optional<MonthChoice>> pickEmployeeOfMonthMonth(
        int year, int month, CivilDate organisationMonthStart);
    // The danger dialog before deleting procedure rules: true for "حذف", false for "إلغاء", none for a press
    // outside.
    virtual QCoro::Task<std::optional<bool>> askRuleDeletion(QString title, QString message);
};

} // namespace corvantile
