#pragma once

#include <QString>

namespace corvantile {

// The font family for the screens that set one: none of its own under Central Kurdish (texts then inherit the
// theme's family, the Kurdish face of appFontFamily), "cairo" otherwise. Reads LocaleController, so it follows a
// language switch.
class AppTypography final
{
public:
    AppTypography() = delete;

    // Empty under Central Kurdish: no family of its own.
    [[nodiscard]] static QString fontFamily();
    [[nodiscard]] static bool useSystemFont();
};

} // namespace corvantile
