/*
 * Swaps the route numbered requestRoute for a success page built from the creation result, through
 * the navigator that is current at that moment; with no navigator the call does nothing.
 */
#include "view/fingerprint/fingerprint_view_prompts.h"

#include "view/fingerprint/instant_fingerprint_success_page.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

FingerprintViewPrompts::~FingerprintViewPrompts() = default;

FingerprintViewPrompts &FingerprintViewPrompts::instance()
{
    static FingerprintViewPrompts prompts;
    return prompts;
}

void FingerprintViewPrompts::showInstantFingerprintSuccess(
    quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    (void)navigator->replaceRouteWithPage(requestRoute, [result, durationMinutes](const QVariant &) {
        // Both values are captured by copy, so this can run after the call has returned.
        return new InstantFingerprintSuccessPage(result.created, result.notified, durationMinutes);
    });
}

} // namespace corvantile
