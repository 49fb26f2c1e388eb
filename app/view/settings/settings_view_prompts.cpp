/*
 * Answers the settings controllers' questions by showing a dialog and awaiting its result as a
 * coroutine. The dialog's buttons close it with a value, which comes back as a QVariant. Its type
 * is checked before use, so a dialog closed without an answer gives nullopt and not a made-up
 * choice.
 */
#include "view/settings/settings_view_prompts.h"

#include "view/settings/employee_of_month_month_picker.h"
#include "widget/app_dialog.h"

#include "platform/navigator.h"

#include <QCoreApplication>
#include <QPoint>

/* TRANSLATOR SettingsViewPrompts

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

SettingsViewPrompts::~SettingsViewPrompts() = default;

SettingsViewPrompts &SettingsViewPrompts::instance()
{
    static SettingsViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<CommonPrompts::MonthChoice>> SettingsViewPrompts::pickEmployeeOfMonthMonth(
    int year, int month, CivilDate organisationMonthStart)
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Checked before the picker is created, so no ownerless widget is left behind.
    if (!navigator)
        co_return std::nullopt;
    auto *picker = new EmployeeOfMonthMonthPicker(year, month, organisationMonthStart);
    // The navigator is looked up again on confirmation, since the earlier one may be gone by then.
    // A QPoint carries the pair: June 2024 travels as (2024, 6) and is read back as x and y.
    QObject::connect(picker, &EmployeeOfMonthMonthPicker::confirmed, picker, [picker](int chosenYear, int chosenMonth) {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(picker, QVariant::fromValue(QPoint(chosenYear, chosenMonth)));
    });
    // Closes without a value, so the type check below fails and the caller gets nullopt.
    QObject::connect(picker, &EmployeeOfMonthMonthPicker::cancelled, picker, [picker] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(picker);
    });
    platform::OverlayOptions options;
    options.barrierDismissible = false;
    options.barrierOpacity = 0.5;
    const QVariant answer = co_await navigator->showDialog(picker, options);
    if (answer.metaType() != QMetaType::fromType<QPoint>())
        co_return std::nullopt;
    const QPoint pair = answer.toPoint();
    co_return MonthChoice {pair.x(), pair.y()};
}

QCoro::Task<std::optional<bool>> SettingsViewPrompts::askRuleDeletion(QString title, QString message)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    //: A text of the settings view prompts.
    actions.append(AppDialogAction {
        QCoreApplication::translate("SettingsViewPrompts", "إلغاء"), [close] { close(false); }, false, std::nullopt});
    //: A text of the settings view prompts.
    actions.append(AppDialogAction {QCoreApplication::translate("SettingsViewPrompts", "حذف"), [close] { close(true); },
        true, AppDialogKind::danger});
    const QVariant answer
        = co_await showAppDialog(AppDialogKind::danger, std::move(message), std::move(title), std::move(actions));
    // An invalid QVariant would turn into false through toBool() and look like a pressed cancel
    // button.
    if (answer.metaType() != QMetaType::fromType<bool>())
        co_return std::nullopt;
    co_return answer.toBool();
}

} // namespace corvantile
