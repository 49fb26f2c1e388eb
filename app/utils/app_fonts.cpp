#include "utils/app_fonts.h"

#include <QDebug>
#include <QFontDatabase>

#include <array>

namespace corvantile {

bool loadAppFonts()
{
    static bool loaded = false;
    if (loaded)
        return true;
    static constexpr std::array kWeights {400, 500, 600, 700, 800};
    bool allLoaded = true;
    for (const int weight : kWeights) {
        const QString path = QStringLiteral(":/fonts/Cairo-%1.ttf").arg(weight);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qWarning() << "loadAppFonts: could not load" << path;
            allLoaded = false;
        }
    }
    loaded = allLoaded;
    return allLoaded;
}

} // namespace corvantile
