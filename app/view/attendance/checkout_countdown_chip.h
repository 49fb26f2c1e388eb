#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class EmployeeHomeController;

// The time left until the end of the shift while a check-out is pending: green "حان وقت الانصراف" once it is
// due, otherwise blue "متبقي" and the remaining time (or "متبقي…" alone while that is not known yet).
class CheckoutCountdownChip final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckoutCountdownChip)

public:
    explicit CheckoutCountdownChip(EmployeeHomeController *controller, QWidget *parent = nullptr);
    ~CheckoutCountdownChip() override;

protected:
    void build(QWidget *content) override;

private:
    QPointer<EmployeeHomeController> _controller;
};

} // namespace corvantile
