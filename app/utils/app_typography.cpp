#include "utils/app_typography.h"

#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"

namespace corvantile {

QString AppTypography::fontFamily()
{
    return useSystemFont() ? QString() : appFontFamily();
}

bool AppTypography::useSystemFont()
{
    return LocaleController::find().isSorani();
}

} // namespace corvantile
