#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a new daily attendance summary controller only when none is registered; otherwise the registered one serves.
class DailyAttendanceSummaryBinding final : public platform::Binding
{
public:
    DailyAttendanceSummaryBinding() = default;
    ~DailyAttendanceSummaryBinding() override;
    DailyAttendanceSummaryBinding(const DailyAttendanceSummaryBinding &) = delete;
    DailyAttendanceSummaryBinding &operator=(const DailyAttendanceSummaryBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
