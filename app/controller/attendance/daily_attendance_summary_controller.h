#pragma once

#include "platform/controller.h"

namespace corvantile {

// Today's attendance summary.
class DailyAttendanceSummaryController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyAttendanceSummaryController)

public:
    explicit DailyAttendanceSummaryController(QObject *parent = nullptr);
    ~DailyAttendanceSummaryController() override;
};

} // namespace corvantile
