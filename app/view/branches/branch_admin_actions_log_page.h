#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class BranchAdminActionsLogController;
class BranchAdminPeriodTabs;

// "سجل حركات المدراء": the period segments and the calendar choose what the server sends; the body below shows it.
class BranchAdminActionsLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminActionsLogPage)

public:
    explicit BranchAdminActionsLogPage(QWidget *parent = nullptr);
    ~BranchAdminActionsLogPage() override;

    [[nodiscard]] BranchAdminActionsLogController *controller();

protected:
    void build(QWidget *content) override;

private:
    QPointer<BranchAdminActionsLogController> _controller;
};

} // namespace corvantile
