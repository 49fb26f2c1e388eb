#pragma once

#include "model/branches/branch_admin_user.h"
#include "model/payroll/salary_summary_log_request.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>

namespace corvantile {

class EmployeeFinancialProfileController;

// The finance tab of an administrator with a proxy employee: the current month's salary summary, a new payout,
// the four latest bonuses and deductions and the ways to the salary log. Built from the controller's state as it
// is now; the month's figures read "—" until a load has succeeded.
class BranchAdminFinanceSection final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminFinanceSection)

public:
    static constexpr qsizetype kRecentCount = 4;

    BranchAdminFinanceSection(EmployeeFinancialProfileController *controller, BranchAdminUser admin, bool expanded,
        std::function<void()> onToggleExpanded, QWidget *parent = nullptr);
    ~BranchAdminFinanceSection() override;

    // The section inside a pull-to-refresh that reloads it.
    [[nodiscard]] QWidget *withPullToRefresh(QWidget *parent);

    void openSalaryLog(SalarySummaryTab tab);
    void openNewPayout();

private:
    [[nodiscard]] QWidget *_titleLine(QWidget *parent);
    [[nodiscard]] QWidget *_summaryCard(QWidget *parent);
    [[nodiscard]] QWidget *_movements(QWidget *parent);

    QPointer<EmployeeFinancialProfileController> _controller;
    BranchAdminUser _admin;
    bool _expanded = true;
    std::function<void()> _onToggleExpanded;
};

} // namespace corvantile
