/*
 * Looks up the localisation for the view environment's locale afresh on each call.
 */
#include "l10n/view_l10n.h"

#include "l10n/app_localizations.h"

#include "platform/view_environment.h"

namespace corvantile {

const AppLocalizations &viewL10n()
{
    return lookupAppLocalizations(platform::ViewEnvironment::instance().locale());
}

} // namespace corvantile
