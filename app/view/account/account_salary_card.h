#pragma once

#include "model/account/me_profile.h"
#include "platform/observable.h"
#include "platform/view.h"

#include <QPointer>

#include <functional>

namespace corvantile {

class AccountSalaryCardController;

// The salary summary of the own account page: the base salary of the profile and what is still due this month,
// as the given controller works it out (the card does not own it nor start it); setProfile() changes only the
// base line. A tap (click, Enter or Space) runs the action the page gives.
class AccountSalaryCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountSalaryCard)

public:
    AccountSalaryCard(MeProfile profile, AccountSalaryCardController *controller, std::function<void()> onTap,
        QWidget *parent = nullptr);
    ~AccountSalaryCard() override;

    void setProfile(MeProfile profile);

protected:
    void build(QWidget *content) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Observable<MeProfile> _profile;
    std::function<void()> _onTap;
    QPointer<AccountSalaryCardController> _controller;
};

} // namespace corvantile
