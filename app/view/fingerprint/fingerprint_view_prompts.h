#pragma once

#include "controller/fingerprint/fingerprint_prompts.h"

namespace corvantile {

// The screen's answers to what the instant fingerprint pages ask: the app's dialogs and sheets over the current
// navigator.
class FingerprintViewPrompts final : public FingerprintPrompts
{
public:
    FingerprintViewPrompts() = default;
    ~FingerprintViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static FingerprintViewPrompts &instance();

    void showInstantFingerprintSuccess(
        quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes) override;
};

} // namespace corvantile
