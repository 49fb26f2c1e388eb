/*
 * Checks the current locale on every call and stores nothing, so a family fetched earlier can go
 * stale.
 */
#include "utils/app_typography.h"

#include "l10n/app_l10n.h"
#include "utils/app_fonts.h"

namespace corvantile {

QString AppTypography::fontFamily()
{
    return useSystemFont() ? QString() : appFontFamily();
}

bool AppTypography::useSystemFont()
{
    return appLocale().get().language() == QLocale::CentralKurdish;
}

} // namespace corvantile
