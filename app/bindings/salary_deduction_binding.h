/*
 * A non-copyable binding whose own constructor is defaulted, so creating it registers nothing; the
 * registering is left to dependencies().
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh deduction controller.
class SalaryDeductionBinding final : public platform::Binding
{
public:
    SalaryDeductionBinding() = default;
    ~SalaryDeductionBinding() override;
    SalaryDeductionBinding(const SalaryDeductionBinding &) = delete;
    SalaryDeductionBinding &operator=(const SalaryDeductionBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
