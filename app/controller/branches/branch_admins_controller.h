#pragma once

#include "platform/controller.h"

namespace corvantile {

// The branch administrators, looked up by the screens that edit one of them.
class BranchAdminsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminsController)

public:
    explicit BranchAdminsController(QObject *parent = nullptr);
    ~BranchAdminsController() override;
};

} // namespace corvantile
