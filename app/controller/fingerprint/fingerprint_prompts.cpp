/*
 * Supplies the do-nothing default, so a page appears only through an override.
 */
#include "controller/fingerprint/fingerprint_prompts.h"

namespace corvantile {

FingerprintPrompts::~FingerprintPrompts() = default;

void FingerprintPrompts::showInstantFingerprintSuccess(quint64, InstantFingerprintCreateResult, int)
{ }

} // namespace corvantile
