#pragma once

#include "controller/prompt_seam.h"
#include "model/fingerprint/instant_fingerprint_assignment_row.h"

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the instant fingerprint pages ask of the screen without building a widget: the view layer answers by default
// (FingerprintViewPrompts), a test installs its own answers and restores the default.
class FingerprintPrompts : public PromptSeam<FingerprintPrompts>
{
public:
    FingerprintPrompts() = default;
    virtual ~FingerprintPrompts();

    // The success page of a sent instant-fingerprint batch in place of the request page's route, which closes with
    // whatever was opened over it. Shows nothing by default.
    virtual void showInstantFingerprintSuccess(
        quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes);
};

} // namespace corvantile
