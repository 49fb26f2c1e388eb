#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// The reward of a pool task: none, an amount or points, and its value; read-only while an existing task is edited.
class PoolRewardCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PoolRewardCard)

public:
    explicit PoolRewardCard(AddTaskController &controller, QWidget *parent = nullptr);
    ~PoolRewardCard() override;

protected:
    void build(QWidget *content) override;

private:
    AddTaskController &_controller;
};

} // namespace corvantile
