#pragma once

#include "platform/controller.h"

namespace corvantile {

// The list of branches.
class BranchesController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchesController)

public:
    explicit BranchesController(QObject *parent = nullptr);
    ~BranchesController() override;
};

} // namespace corvantile
