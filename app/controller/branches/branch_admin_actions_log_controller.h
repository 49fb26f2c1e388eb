#pragma once

#include "platform/controller.h"

namespace corvantile {

// The log of the managers' actions.
class BranchAdminActionsLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminActionsLogController)

public:
    explicit BranchAdminActionsLogController(QObject *parent = nullptr);
    ~BranchAdminActionsLogController() override;
};

} // namespace corvantile
