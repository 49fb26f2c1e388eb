#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class BranchHomeController;

// Where the signed-in branch administrator's own attendance is recorded: nothing while it is not enabled, the
// note about the branch's fingerprint device when his mode is "terminal", the mobile application otherwise.
class BranchAdminSelfAttendanceCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminSelfAttendanceCard)

public:
    explicit BranchAdminSelfAttendanceCard(BranchHomeController *controller, QWidget *parent = nullptr);
    ~BranchAdminSelfAttendanceCard() override;

protected:
    void build(QWidget *content) override;

private:
    QPointer<BranchHomeController> _controller;
};

} // namespace corvantile
