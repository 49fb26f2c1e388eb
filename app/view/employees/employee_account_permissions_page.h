#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class EmployeeAccountPermissionsController;

// "/branch/employee-account-permissions": the account type, sign-in data, branches, switches, leave-management
// delegation and salary and attendance terms of one account over EmployeeAccountPermissionsController, above a
// save bar. The regions that depend on a value rebuild on their own, so that typing keeps the focus.
class EmployeeAccountPermissionsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAccountPermissionsPage)

public:
    explicit EmployeeAccountPermissionsPage(QWidget *parent = nullptr);
    ~EmployeeAccountPermissionsPage() override;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] EmployeeAccountPermissionsController *_controller();
    [[nodiscard]] QWidget *_form(QWidget *parent);
    [[nodiscard]] QWidget *_accountTypeCard();
    [[nodiscard]] QList<QWidget *> _adminSignInCards();
    [[nodiscard]] QWidget *_employeeSignInCard();
    [[nodiscard]] QWidget *_leaveManageCard();
    [[nodiscard]] QWidget *_colleagueList(QWidget *parent);
    [[nodiscard]] QWidget *_financeRegion();
    [[nodiscard]] QWidget *_financeCard();
    [[nodiscard]] QWidget *_saveBar(QWidget *parent);

    QPointer<EmployeeAccountPermissionsController> _ctl;
};

} // namespace corvantile
