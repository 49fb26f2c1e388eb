#pragma once

#include "platform/view.h"

class QVBoxLayout;

namespace corvantile {

class EmployeeSalarySummaryController;

// The signed-in employee's own salary month: base pay, the month's bonuses and deductions, net, paid and
// remaining, the month's movements, arrows between months and the ways into the salary log.
class EmployeeSalarySummaryPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeSalarySummaryPage)

public:
    explicit EmployeeSalarySummaryPage(QWidget *parent = nullptr);
    ~EmployeeSalarySummaryPage() override;

    [[nodiscard]] EmployeeSalarySummaryController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    // The ring, the failure with its retry, or the not-current bar; false when no figures are to follow.
    [[nodiscard]] bool _addLoadState(QWidget *parent, QVBoxLayout *list);
    [[nodiscard]] QWidget *_titleRow(QWidget *parent);
    [[nodiscard]] QWidget *_monthRow(QWidget *parent);
    [[nodiscard]] QWidget *_summaryCard(QWidget *parent);
    void _addMovements(QWidget *parent, QVBoxLayout *list);
    [[nodiscard]] QString _summaryTitle() const;
    [[nodiscard]] QString _monthLabel() const;

    EmployeeSalarySummaryController *_controller = nullptr;
    bool _summaryExpanded = true;
};

} // namespace corvantile
