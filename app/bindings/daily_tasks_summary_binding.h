#pragma once

#include "platform/binding.h"

namespace corvantile {

// A new daily tasks summary on every opening, for the route's "branch_id" when it names one.
class DailyTasksSummaryBinding final : public platform::Binding
{
public:
    DailyTasksSummaryBinding() = default;
    ~DailyTasksSummaryBinding() override;
    DailyTasksSummaryBinding(const DailyTasksSummaryBinding &) = delete;
    DailyTasksSummaryBinding &operator=(const DailyTasksSummaryBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
