#include "controller/attendance/daily_attendance_summary_controller.h"

namespace corvantile {

DailyAttendanceSummaryController::DailyAttendanceSummaryController(QObject *parent)
    : platform::Controller(parent)
{ }

DailyAttendanceSummaryController::~DailyAttendanceSummaryController() = default;

} // namespace corvantile
