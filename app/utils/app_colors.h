#pragma once

#include <QColor>
#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// The palette of the interface.
class AppColors final
{
public:
    AppColors() = delete;

    [[nodiscard]] static QColor primary() { return QColor(0x21, 0x85, 0xD5); }
    [[nodiscard]] static QColor primaryDisabled() { return QColor(0x93, 0xC5, 0xFD); }
    [[nodiscard]] static QColor skipLink() { return primary(); }
    [[nodiscard]] static QColor titleText() { return QColor(0x0F, 0x17, 0x2A); }
    [[nodiscard]] static QColor appBarTitle() { return titleText(); }
    [[nodiscard]] static QColor secondaryText() { return QColor(0x33, 0x41, 0x55); }
    [[nodiscard]] static QColor bodyText() { return QColor(0x64, 0x74, 0x8B); }
    [[nodiscard]] static QColor mutedText() { return QColor(0x94, 0xA3, 0xB8); }
    [[nodiscard]] static QColor error() { return QColor(0xDC, 0x26, 0x26); }
    [[nodiscard]] static QColor errorText() { return QColor(0xB9, 0x1C, 0x1C); }
    [[nodiscard]] static QColor success() { return QColor(0x16, 0xA3, 0x4A); }
    [[nodiscard]] static QColor successBackground() { return QColor(0xEA, 0xFB, 0xF2); }
    [[nodiscard]] static QColor warning() { return QColor(0xD9, 0x77, 0x06); }
    [[nodiscard]] static QColor orange() { return QColor(0xEA, 0x58, 0x0C); }
    [[nodiscard]] static QColor orangeBackground() { return QColor(0xFF, 0xF7, 0xED); }
    [[nodiscard]] static QColor violet() { return QColor(0x7C, 0x3A, 0xED); }
    [[nodiscard]] static QColor violetBackground() { return QColor(0xF3, 0xE8, 0xFF); }
    [[nodiscard]] static QColor primaryLight() { return QColor(0xBB, 0xDE, 0xFB); }
    [[nodiscard]] static QColor illustrationBg() { return QColor(0xE3, 0xF2, 0xFD); }
    // A person's picture while it loads or when there is none; a large empty-state icon.
    [[nodiscard]] static QColor photoTile() { return QColor(0xE8, 0xEE, 0xF5); }
    [[nodiscard]] static QColor emptyStateIcon() { return QColor(0xCB, 0xD5, 0xE1); }
    // Backgrounds: account pages, the branch workspace, a selected row.
    [[nodiscard]] static QColor pageBackground() { return QColor(0xF8, 0xFA, 0xFC); }
    [[nodiscard]] static QColor workspaceBackground() { return QColor(0xF5, 0xF7, 0xFA); }
    [[nodiscard]] static QColor selectedBackground() { return QColor(0xEF, 0xF6, 0xFF); }
    // Lines: borders of chips and bells, of cards, of form sections, light tiles, and dividers.
    [[nodiscard]] static QColor border() { return QColor(0xE2, 0xE8, 0xF0); }
    [[nodiscard]] static QColor cardBorder() { return QColor(0xE8, 0xEE, 0xF3); }
    [[nodiscard]] static QColor sectionBorder() { return QColor(0xE8, 0xED, 0xF3); }
    [[nodiscard]] static QColor subtleBorder() { return QColor(0xF1, 0xF5, 0xF9); }
    [[nodiscard]] static QColor sectionDivider() { return QColor(0xEE, 0xF2, 0xF6); }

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
        return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    }
};

} // namespace corvantile
