/*
 * Lets a route set up its instant-fingerprint controller through the platform::Binding interface,
 * without including the controller's header.
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh instant-fingerprint controller.
class InstantFingerprintBinding final : public platform::Binding
{
public:
    InstantFingerprintBinding() = default;
    ~InstantFingerprintBinding() override;
    InstantFingerprintBinding(const InstantFingerprintBinding &) = delete;
    InstantFingerprintBinding &operator=(const InstantFingerprintBinding &) = delete;

    // The argument is not read, so an empty one will do.
    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
