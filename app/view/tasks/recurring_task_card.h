#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// The recurring series of a new assigned task: on or off, weekly or chosen weekdays, the number of weeks.
class RecurringTaskCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringTaskCard)

public:
    explicit RecurringTaskCard(AddTaskController &controller, QWidget *parent = nullptr);
    ~RecurringTaskCard() override;

protected:
    void build(QWidget *content) override;

private:
    AddTaskController &_controller;
};

} // namespace corvantile
