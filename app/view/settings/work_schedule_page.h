#pragma once

#include "platform/view.h"

class QVBoxLayout;

namespace corvantile {

class WorkScheduleController;

// "/branch/work-schedule": the organisation's default working hours and each weekday's own times, with the
// weekly hours that follow every change.
class WorkSchedulePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkSchedulePage)

public:
    explicit WorkSchedulePage(QWidget *parent = nullptr);
    ~WorkSchedulePage() override;

    [[nodiscard]] WorkScheduleController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    void _buildWeeklyHours(QVBoxLayout *list, QWidget *parent);
    void _buildDefaults(QVBoxLayout *list, QWidget *parent);
    void _buildDay(QVBoxLayout *list, int row, QWidget *parent);

    WorkScheduleController *_controller = nullptr;
    int _scrollValue = 0;
};

} // namespace corvantile
