#pragma once

#include <QColor>
#include <QString>

namespace corvantile {

// The palette of the interface.
class AppColors final
{
public:
    AppColors() = delete;

    [[nodiscard]] static QColor primary() { return QColor(0x21, 0x85, 0xD5); }
    [[nodiscard]] static QColor skipLink() { return primary(); }
    [[nodiscard]] static QColor bodyText() { return QColor(0x64, 0x74, 0x8B); }
    [[nodiscard]] static QColor appBarTitle() { return QColor(0x0F, 0x17, 0x2A); }
    [[nodiscard]] static QColor error() { return QColor(0xDC, 0x26, 0x26); }
    [[nodiscard]] static QColor success() { return QColor(0x16, 0xA3, 0x4A); }
    [[nodiscard]] static QColor warning() { return QColor(0xD9, 0x77, 0x06); }
    [[nodiscard]] static QColor primaryLight() { return QColor(0xBB, 0xDE, 0xFB); }
    [[nodiscard]] static QColor illustrationBg() { return QColor(0xE3, 0xF2, 0xFD); }

    // The colour a share t (0..1) of the way from one colour to another, alpha included.
    [[nodiscard]] static QColor mix(const QColor &from, const QColor &to, double t)
    {
        const auto at = [t](float a, float b) { return a + (b - a) * float(t); };
        return QColor::fromRgbF(at(from.redF(), to.redF()), at(from.greenF(), to.greenF()),
            at(from.blueF(), to.blueF()), at(from.alphaF(), to.alphaF()));
    }
    // A colour as a style sheet value, alpha included.
    [[nodiscard]] static QString css(const QColor &color)
    {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.alpha());
    }
};

} // namespace corvantile
