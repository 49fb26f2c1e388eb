/*
 * Declares the set-up step of the bonus route against platform::Binding alone; the controller type
 * appears only in the source file.
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh bonus controller.
class SalaryBonusBinding final : public platform::Binding
{
public:
    SalaryBonusBinding() = default;
    ~SalaryBonusBinding() override;
    SalaryBonusBinding(const SalaryBonusBinding &) = delete;
    SalaryBonusBinding &operator=(const SalaryBonusBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
