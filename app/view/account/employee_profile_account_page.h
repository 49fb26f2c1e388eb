#pragma once

#include "platform/observable.h"
#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvantile {

class AccountSalaryCard;
class AccountSalaryCardController;
class MeProfileController;

// The signed-in user's account screen: photo, name and role, personal information, the salary card, the
// settings, information and help menus, and sign-out. Not a route: the homes embed it. It expects a registered
// MeProfileController.
class EmployeeProfileAccountPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileAccountPage)

public:
    explicit EmployeeProfileAccountPage(QWidget *parent = nullptr);
    ~EmployeeProfileAccountPage() override;

    [[nodiscard]] bool isSigningOut() const { return _signingOut.peek(); }
    // Asks, then signs out; a failed sign-out is shown in a snackbar.
    QCoro::Task<> confirmLogout();

protected:
    void build(QWidget *content) override;

private:
    QWidget *_profileHeader(MeProfileController &controller, QWidget *parent);
    QWidget *_personalInfoCard(QWidget *parent);
    QWidget *_salaryCard(QWidget *parent);
    QWidget *_signOutButton(QWidget *parent);

    platform::Observable<bool> _signingOut {false};
    QPointer<AccountSalaryCard> _salary;
    QPointer<AccountSalaryCardController> _salaryController;
};

} // namespace corvantile
