#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class EmployeeHomeController;

// The bar under the employee home: dashboard, tasks and account, the selected one tinted in the primary colour.
class EmployeeBottomNavigation final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBottomNavigation)

public:
    static constexpr int kHeight = 68;

    explicit EmployeeBottomNavigation(EmployeeHomeController *controller, QWidget *parent = nullptr);
    ~EmployeeBottomNavigation() override;

protected:
    void build(QWidget *content) override;

private:
    QPointer<EmployeeHomeController> _controller;
};

} // namespace corvantile
