#pragma once

#include "model/payroll/finance_movement.h"

#include "platform/refresh_runner.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QMenu;

namespace corvantile {

// The card of one bonus or deduction in every list of them: kind, creation time on the organisation's clock,
// reason, signed amount and the settlement chip, with a menu that opens the task that caused the movement
// ("عرض") and deletes it ("حذف"; the server decides who may). After a deletion the card awaits onChanged, the
// screen's reload, and keeps no state of its own. Texts are Arabic in both interface languages.
class FinanceMovementCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceMovementCard)

public:
    // employeeName is shown, trimmed, above everything when it is not blank.
    FinanceMovementCard(FinanceMovement movement, platform::RefreshAction onChanged,
        const std::optional<QString> &employeeName = {}, QWidget *parent = nullptr);
    ~FinanceMovementCard() override;

    [[nodiscard]] const FinanceMovement &movement() const { return _movement; }
    // The task the reason refers to, if any.
    [[nodiscard]] const std::optional<QString> &taskId() const { return _taskId; }
    // Builds the menu afresh and shows it under the menu button (what the button does).
    QMenu *openMenu();
    // The menu's choice: "view" or "delete".
    void choose(const QString &value);

private:
    FinanceMovement _movement;
    platform::RefreshAction _onChanged;
    std::optional<QString> _taskId;
    QPointer<QMenu> _menu;
};

} // namespace corvantile
