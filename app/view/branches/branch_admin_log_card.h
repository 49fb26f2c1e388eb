#pragma once

#include "model/branches/branch_admin_action_log_row.h"

#include <QFrame>

#include <functional>

namespace corvantile {

// One action of the log: its icon, title, the administrator, the employee concerned and the time; the menu
// "خيارات" holds "تفاصيل".
class BranchAdminLogCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminLogCard)

public:
    BranchAdminLogCard(const BranchAdminActionLogRow &row, std::function<void()> onDetails, QWidget *parent = nullptr);
    ~BranchAdminLogCard() override;

    // The icon of an action key: add-circle, pencil, bin, cancel, else history.
    [[nodiscard]] static QString iconFor(const QString &action);
    // "المدير: " with the trimmed actor name, or the e-mail.
    [[nodiscard]] static QString actorLine(const BranchAdminActionLogRow &row);
    // "الموظف: 1001 — name"; empty without an employee number.
    [[nodiscard]] static QString employeeLine(const BranchAdminActionLogRow &row);

    void openDetails();

private:
    std::function<void()> _onDetails;
};

} // namespace corvantile
