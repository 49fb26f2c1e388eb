#include "utils/app_fonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QRawFont>

#include <array>

namespace corvantile {

bool appFontCovers(const QString &text)
{
    static const QRawFont cairo(QStringLiteral(":/fonts/Cairo-400.ttf"), 16);
    for (const char32_t character : text.toUcs4()) {
        const QChar::Category category = QChar::category(character);
        if (QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        if (!cairo.supportsCharacter(character))
            return false;
    }
    return true;
}

QFont appFontFor(const QString &text, int pixelSize, QFont::Weight weight)
{
    QFont font = appFontCovers(text) ? QFont(appFontFamily()) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(weight);
    return font;
}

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
