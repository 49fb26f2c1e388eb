#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh daily tasks summary controller.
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
