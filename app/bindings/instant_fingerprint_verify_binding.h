#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers the verification controller for the assignment of the argument; one still registered serves again.
class InstantFingerprintVerifyBinding final : public platform::Binding
{
public:
    InstantFingerprintVerifyBinding() = default;
    ~InstantFingerprintVerifyBinding() override;
    InstantFingerprintVerifyBinding(const InstantFingerprintVerifyBinding &) = delete;
    InstantFingerprintVerifyBinding &operator=(const InstantFingerprintVerifyBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
