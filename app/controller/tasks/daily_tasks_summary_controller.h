#pragma once

#include "platform/controller.h"

namespace corvantile {

// Today's tasks summary.
class DailyTasksSummaryController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyTasksSummaryController)

public:
    explicit DailyTasksSummaryController(QObject *parent = nullptr);
    ~DailyTasksSummaryController() override;
};

} // namespace corvantile
