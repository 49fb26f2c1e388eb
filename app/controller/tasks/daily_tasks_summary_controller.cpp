#include "controller/tasks/daily_tasks_summary_controller.h"

namespace corvantile {

DailyTasksSummaryController::DailyTasksSummaryController(QObject *parent)
    : platform::Controller(parent)
{ }

DailyTasksSummaryController::~DailyTasksSummaryController() = default;

} // namespace corvantile
