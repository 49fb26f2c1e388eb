#pragma once

#include "platform/view.h"

#include <QString>

#include <optional>

namespace corvantile {

class EmployeeProfileFinanceController;

// The profile's finance tab: this month's pay beside the newest bonuses and deductions, with the salary log, the
// monthly report and a new salary payout. Arabic but for the two buttons.
class EmployeeProfileFinanceTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileFinanceTab)

public:
    struct Subject
    {
        QString employeeId;
        QString name;
        QString role;
        std::optional<QString> profileImageUrl;
    };

    explicit EmployeeProfileFinanceTab(Subject subject, QWidget *parent = nullptr);
    ~EmployeeProfileFinanceTab() override;

    [[nodiscard]] EmployeeProfileFinanceController &controller() const { return *_controller; }
    // New names from the profile; nothing reloads.
    void setNames(const QString &name, const QString &role);

    void openSalaryLog(bool movements);
    void openNewPayout();
    void openMonthlyReport();

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_summaryColumn(QWidget *parent);
    [[nodiscard]] QWidget *_summaryCard(QWidget *parent);
    [[nodiscard]] QWidget *_buttons(QWidget *parent);
    [[nodiscard]] QWidget *_movementsColumn(QWidget *parent);

    Subject _subject;
    EmployeeProfileFinanceController *_controller = nullptr;
    bool _expanded = true;
};

} // namespace corvantile
