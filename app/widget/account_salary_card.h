#pragma once

#include "model/account/me_profile.h"
#include "platform/observable.h"
#include "platform/view.h"

#include <functional>

namespace corvantile {

class AccountSalaryCardController;

// The salary summary of the own account page: the base salary of the profile and what is still due this month.
// The due amount is worked out once, when the card is made; setProfile() changes only the base line.
// A tap (click, Enter or Space) runs the action the page gives.
class AccountSalaryCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountSalaryCard)

public:
    // fallbackEmployeeId gives the employee id when the profile has none (the employee home's, when it is open).
    AccountSalaryCard(MeProfile profile, std::function<void()> onTap, std::function<QString()> fallbackEmployeeId = {},
        QWidget *parent = nullptr);
    ~AccountSalaryCard() override;

    void setProfile(MeProfile profile);
    [[nodiscard]] AccountSalaryCardController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Observable<MeProfile> _profile;
    std::function<void()> _onTap;
    AccountSalaryCardController *_controller = nullptr;
};

} // namespace corvantile
