#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// The switch between an assigned task and a pool task of the branch; shown only when creating.
class PoolTaskModeCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PoolTaskModeCard)

public:
    explicit PoolTaskModeCard(AddTaskController &controller, QWidget *parent = nullptr);
    ~PoolTaskModeCard() override;

protected:
    void build(QWidget *content) override;

private:
    AddTaskController &_controller;
};

} // namespace corvantile
