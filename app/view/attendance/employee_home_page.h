#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace corvantile {

class EmployeeHomeController;

// "/employee/home": the dashboard, the tasks and the account tabs in one stack that keeps all three built, only
// the tab of navIndex shown, under the bottom navigation. Empty without a registered home controller.
class EmployeeHomePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeHomePage)

public:
    explicit EmployeeHomePage(QWidget *parent = nullptr);
    ~EmployeeHomePage() override;

    [[nodiscard]] QStackedWidget *tabs() const { return _tabs; }

private:
    void _showSelectedTab();

    QPointer<EmployeeHomeController> _controller;
    QStackedWidget *_tabs = nullptr;
};

} // namespace corvantile
