#include "l10n/app_l10n.h"

#include "controller/settings/locale_controller.h"
#include "l10n/app_localizations.h"

namespace corvantile {

const AppLocalizations &appL10n()
{
    return lookupAppLocalizations(LocaleController::find().locale().get());
}

} // namespace corvantile
